// The built-in pictures of the digit strip. The segments, dots and lit sets are data;
// one routine paints them into a cell and one writes the cell as a bitmap file. It does
// not load or check bitmap files: that is the platform layer's business.
#include "artwork/artwork.h"

#include <array>
#include <span>
#include <string_view>

namespace artwork {
namespace {

struct Rgb {
  std::uint8_t red, green, blue;
};

constexpr Rgb kBackground{0, 0, 0};
constexpr Rgb kLit{0, 255, 0};
constexpr Rgb kUnlit{0, 64, 64};

// A block of pixels, rows top to bottom and columns left to right, both inclusive.
struct Run {
  int top, bottom, left, right;
};

// Segments a..g of the 20 x 44 digit cell; neighbouring segments share their bevel rows.
constexpr Run kSegmentA[] = {{3, 3, 3, 16}, {4, 4, 5, 14}, {5, 5, 6, 13}};
constexpr Run kSegmentB[] = {
    {5, 5, 16, 16}, {6, 6, 15, 16}, {7, 18, 14, 16}, {19, 19, 15, 16}, {20, 20, 16, 16}};
constexpr Run kSegmentC[] = {
    {24, 24, 16, 16}, {25, 25, 15, 16}, {26, 35, 14, 16}, {36, 36, 15, 16}, {37, 37, 16, 16}};
constexpr Run kSegmentD[] = {{37, 37, 6, 13}, {38, 38, 5, 14}, {39, 39, 3, 16}};
constexpr Run kSegmentE[] = {
    {24, 24, 3, 3}, {25, 25, 3, 4}, {26, 35, 3, 5}, {36, 36, 3, 4}, {37, 37, 3, 3}};
constexpr Run kSegmentF[] = {
    {5, 5, 3, 3}, {6, 6, 3, 4}, {7, 18, 3, 5}, {19, 19, 3, 4}, {20, 20, 3, 3}};
constexpr Run kSegmentG[] = {{21, 21, 5, 14}, {22, 22, 3, 16}, {23, 23, 5, 14}};

constexpr std::array<std::span<const Run>, 7> kSegments = {
    kSegmentA, kSegmentB, kSegmentC, kSegmentD, kSegmentE, kSegmentF, kSegmentG};

// The segments that are on in each digit; the others are drawn unlit.
constexpr std::array<std::string_view, 10> kLitSegments = {
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};

constexpr Run kColonDots[] = {{18, 19, 4, 5}, {25, 26, 4, 5}};
constexpr Run kPointDot[] = {{38, 39, 2, 3}};

constexpr int kCellHeight = 44;
constexpr int kDigitWidth = 20;
constexpr int kColonWidth = 10;
constexpr int kPointWidth = 6;

class Cell {
 public:
  explicit Cell(int width)
      : width_(width), pixels_(static_cast<std::size_t>(width) * kCellHeight, kBackground) {}
  void Fill(std::span<const Run> runs, Rgb colour) {
    for (const Run& run : runs) {
      for (int y = run.top; y <= run.bottom; ++y) {
        for (int x = run.left; x <= run.right; ++x) {
          pixels_[y * width_ + x] = colour;
        }
      }
    }
  }
  int Width() const { return width_; }
  Rgb At(int x, int y) const { return pixels_[y * width_ + x]; }

 private:
  int width_;
  std::vector<Rgb> pixels_;
};

Cell DigitCell(int digit) {
  Cell cell(kDigitWidth);
  for (std::size_t s = 0; s < kSegments.size(); ++s) {
    const bool lit = kLitSegments[digit].find(static_cast<char>('a' + s)) != std::string_view::npos;
    cell.Fill(kSegments[s], lit ? kLit : kUnlit);
  }
  return cell;
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

// A Windows bitmap file: file header, 40-byte information header, 24-bit rows bottom
// first, each padded to a multiple of four bytes.
std::vector<std::uint8_t> BitmapFile(const Cell& cell) {
  constexpr std::uint32_t kHeadersSize = 14 + 40;
  constexpr std::uint32_t kPixelsPerMetre = 3780;
  const std::uint32_t rowSize = (static_cast<std::uint32_t>(cell.Width()) * 3 + 3) / 4 * 4;
  const std::uint32_t imageSize = rowSize * kCellHeight;
  std::vector<std::uint8_t> out{'B', 'M'};
  PutLittleEndian(out, kHeadersSize + imageSize, 4);  // bfSize
  PutLittleEndian(out, 0, 4);                         // bfReserved1, bfReserved2
  PutLittleEndian(out, kHeadersSize, 4);              // bfOffBits
  PutLittleEndian(out, 40, 4);                        // biSize
  PutLittleEndian(out, cell.Width(), 4);              // biWidth
  PutLittleEndian(out, kCellHeight, 4);               // biHeight: positive, bottom row first
  PutLittleEndian(out, 1, 2);                         // biPlanes
  PutLittleEndian(out, 24, 2);                        // biBitCount
  PutLittleEndian(out, 0, 4);                         // biCompression: none
  PutLittleEndian(out, imageSize, 4);                 // biSizeImage
  PutLittleEndian(out, kPixelsPerMetre, 4);           // biXPelsPerMeter
  PutLittleEndian(out, kPixelsPerMetre, 4);           // biYPelsPerMeter
  PutLittleEndian(out, 0, 4);                         // biClrUsed
  PutLittleEndian(out, 0, 4);                         // biClrImportant
  for (int y = kCellHeight - 1; y >= 0; --y) {
    const std::size_t rowStart = out.size();
    for (int x = 0; x < cell.Width(); ++x) {
      const Rgb pixel = cell.At(x, y);
      out.insert(out.end(), {pixel.blue, pixel.green, pixel.red});
    }
    out.resize(rowStart + rowSize, 0);
  }
  return out;
}

Cell CellOf(Artwork picture) {
  switch (picture) {
    case Artwork::Colon: {
      Cell colon(kColonWidth);
      colon.Fill(kColonDots, kLit);
      return colon;
    }
    case Artwork::DecimalPoint: {
      Cell point(kPointWidth);
      point.Fill(kPointDot, kLit);
      return point;
    }
    case Artwork::Spacer:
      return Cell(kPointWidth);
    case Artwork::Digit0:
    case Artwork::Digit1:
    case Artwork::Digit2:
    case Artwork::Digit3:
    case Artwork::Digit4:
    case Artwork::Digit5:
    case Artwork::Digit6:
    case Artwork::Digit7:
    case Artwork::Digit8:
    case Artwork::Digit9:
      break;
  }
  return DigitCell(static_cast<int>(picture) - static_cast<int>(Artwork::Digit0));
}

}  // namespace

const std::vector<std::uint8_t>& BuiltInBitmap(Artwork picture) {
  static const auto files = [] {
    std::array<std::vector<std::uint8_t>, static_cast<int>(Artwork::Spacer) + 1> all;
    for (std::size_t i = 0; i < all.size(); ++i) {
      all[i] = BitmapFile(CellOf(static_cast<Artwork>(i)));
    }
    return all;
  }();
  return files[static_cast<std::size_t>(picture)];
}

}  // namespace artwork
