#include "app/program_icon.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace app {
namespace {

constexpr int kSize = 32;

// '.' transparent, K black, W white, R red, Y yellow: a white dial with black hour
// marks and a red hand, yellow bells on top.
constexpr std::array<std::string_view, kSize> kPicture = {
    "................................", "................................",
    "......KKKK............KKKK......", "....KKYYYKK...KKKK...KKYYYKK....",
    "...KKYYYYYK...KKKK...KYYYYYKK...", "...KYYYYYYK...KKKK...KYYYYYYK...",
    "..KYYYYYYYKKKKKKKKKKKKYYYYYYYK..", "..KYYYYYYKKKWWWWWWWWKKKYYYYYYK..",
    "..KYYYYYKKWWWWWWKWWWWWKKYYYYYK..", "..KKYYYKKWWKWWWWKWWWKWWKKYYYKK..",
    "...KKKKKWWWWWWWWWWWWWWWWKKKKK...", ".....KKWWWWWWWWWWWWWWWRWWKK.....",
    ".....KWWWWWWWWWWWWWWWRRWWWK.....", "....KKWKWWWWWWWWWWWWRRRWKWKK....",
    "....KWWWWWWKKWWWWWWRRRWWWWWK....", "....KWWWWWWWKKWWWWRRRWWWWWWK....",
    "...KKWWWWWWWWKKWWRRRWWWWWWWKK...", "...KKWWWWWWWWWKKRRRWWWWWWWWKK...",
    "...KKWKKWWWWWWWKKRWWWWWWKKWKK...", "...KKWWWWWWWWWWWRWWWWWWWWWWKK...",
    "....KWWWWWWWWWWWWWWWWWWWWWWK....", "....KWWWWWWWWWWWWWWWWWWWWWWK....",
    "....KKWKWWWWWWWWWWWWWWWWKWKK....", ".....KWWWWWWWWWWWWWWWWWWWWK.....",
    ".....KKWWWWWWWWWWWWWWWWWWKK.....", "......KKWWWWWWWWWWWWWWWWKK......",
    ".......KKWWKWWWWKWWWKWWKK.......", "........KKWWWWWWKWWWWWKK........",
    ".......K.KKKWWWWWWWWKKK.K.......", "......K....KKKKKKKKKK....K......",
    ".....K........KKKK........K.....", "....K......................K....",
};

// The sixteen colours of the palette, as blue, green, red.
constexpr std::array<std::array<std::uint8_t, 3>, 16> kPalette = {{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

std::uint8_t ColourIndex(char pixel) {
  switch (pixel) {
    case 'W':
      return 15;
    case 'R':
      return 9;
    case 'Y':
      return 11;
    default:  // black, and the colour under transparent pixels
      return 0;
  }
}

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(value & 0xFF);
  out.push_back((value >> 8) & 0xFF);
}

void Put32(std::vector<std::uint8_t>& out, unsigned value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

constexpr unsigned kXorRowBytes = kSize / 2;  // four bits a pixel
constexpr unsigned kAndRowBytes = kSize / 8;  // one bit a pixel
constexpr unsigned kImageBytes = 40 + 16 * 4 + (kXorRowBytes + kAndRowBytes) * kSize;

void PutHeaders(std::vector<std::uint8_t>& out) {
  Put16(out, 0);  // reserved
  Put16(out, 1);  // type: icon
  Put16(out, 1);  // one image
  out.insert(out.end(), {kSize, kSize, 16, 0});
  Put16(out, 1);  // planes
  Put16(out, 4);  // bits per pixel
  Put32(out, kImageBytes);
  Put32(out, 6 + 16);  // offset of the image
  Put32(out, 40);
  Put32(out, kSize);
  Put32(out, kSize * 2);  // colour rows and mask rows together
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, 0);  // no compression
  Put32(out, (kXorRowBytes + kAndRowBytes) * kSize);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 16);
  Put32(out, 0);
  for (const auto& colour : kPalette) {
    out.insert(out.end(), {colour[0], colour[1], colour[2], 0});
  }
}

std::vector<std::uint8_t> MakeIconFile() {
  std::vector<std::uint8_t> out;
  PutHeaders(out);
  for (int y = kSize - 1; y >= 0; --y) {  // rows bottom first
    for (int x = 0; x < kSize; x += 2) {
      out.push_back(ColourIndex(kPicture[y][x]) << 4 | ColourIndex(kPicture[y][x + 1]));
    }
  }
  for (int y = kSize - 1; y >= 0; --y) {
    for (int x = 0; x < kSize; x += 8) {
      std::uint8_t mask = 0;
      for (int bit = 0; bit < 8; ++bit) {
        mask |= (kPicture[y][x + bit] == '.' ? 0x80 : 0) >> bit;
      }
      out.push_back(mask);
    }
  }
  return out;
}

}  // namespace

const std::vector<std::uint8_t>& ProgramIconFile() {
  static const std::vector<std::uint8_t> file = MakeIconFile();
  return file;
}

}  // namespace app
