// The built-in pictures of the digit strip. The segments, dots and lit sets are data;
// one routine paints them into a cell, at compile time. It does not load or check
// bitmap files: that is the platform layer's business.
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

constexpr int kDigitWidth = 20;
constexpr int kColonWidth = 10;
constexpr int kPointWidth = 6;

// Opaque 0xFFRRGGBB.
constexpr std::uint32_t Pixel(Rgb colour) {
  return 0xFF000000u | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
         colour.blue;
}

template <int Width>
class Cell {
 public:
  constexpr Cell() { pixels_.fill(Pixel(kBackground)); }
  constexpr void Fill(std::span<const Run> runs, Rgb colour) {
    for (const Run& run : runs) {
      for (int y = run.top; y <= run.bottom; ++y) {
        for (int x = run.left; x <= run.right; ++x) {
          pixels_[static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x)] =
              Pixel(colour);
        }
      }
    }
  }
  ArtworkPixels Pixels() const { return {Width, kArtworkHeight, pixels_}; }

 private:
  std::array<std::uint32_t, std::size_t{Width} * kArtworkHeight> pixels_{};
};

constexpr Cell<kDigitWidth> DigitCell(int digit) {
  Cell<kDigitWidth> cell;
  for (std::size_t s = 0; s < kSegments.size(); ++s) {
    const bool lit = kLitSegments[static_cast<std::size_t>(digit)].find(
                         static_cast<char>('a' + s)) != std::string_view::npos;
    cell.Fill(kSegments[s], lit ? kLit : kUnlit);
  }
  return cell;
}

template <int Width>
constexpr Cell<Width> DotsCell(std::span<const Run> dots) {
  Cell<Width> cell;
  cell.Fill(dots, kLit);
  return cell;
}

// Painted by the compiler: start-up neither draws nor decodes them.
constexpr std::array<Cell<kDigitWidth>, 10> kDigits = {
    DigitCell(0), DigitCell(1), DigitCell(2), DigitCell(3), DigitCell(4),
    DigitCell(5), DigitCell(6), DigitCell(7), DigitCell(8), DigitCell(9)};
constexpr Cell<kColonWidth> kColon = DotsCell<kColonWidth>(kColonDots);
constexpr Cell<kPointWidth> kPoint = DotsCell<kPointWidth>(kPointDot);
constexpr Cell<kPointWidth> kSpacer;

}  // namespace

ArtworkPixels BuiltInPixels(Artwork picture) {
  switch (picture) {
    case Artwork::Colon:
      return kColon.Pixels();
    case Artwork::DecimalPoint:
      return kPoint.Pixels();
    case Artwork::Spacer:
      return kSpacer.Pixels();
    default:
      return kDigits[static_cast<std::size_t>(picture) - static_cast<std::size_t>(Artwork::Digit0)]
          .Pixels();
  }
}

}  // namespace artwork
