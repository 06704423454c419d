#pragma once
// The built-in artwork of the digit strip, each picture as the bytes of a Windows
// bitmap file (24 bits per pixel, bottom row first), made from the segment tables.

#include <cstdint>
#include <vector>

namespace artwork {

enum class Artwork {
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Colon,
  DecimalPoint,
  Spacer,
};

// The file bytes of a built-in picture; made once, kept for the program's life.
const std::vector<std::uint8_t>& BuiltInBitmap(Artwork picture);

}  // namespace artwork
