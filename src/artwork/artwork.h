#pragma once
// The built-in artwork of the digit strip, each picture as its pixels, made from the
// segment tables.

#include <cstdint>
#include <span>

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

inline constexpr int kArtworkHeight = 44;

// A built-in picture: rows top to bottom, each pixel opaque 0xFFRRGGBB. The pixels are
// constant and live as long as the program.
struct ArtworkPixels {
  int width = 0;
  int height = 0;
  std::span<const std::uint32_t> pixels;
};

ArtworkPixels BuiltInPixels(Artwork picture);

}  // namespace artwork
