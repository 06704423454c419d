#pragma once
// The check, made after CheckBitmapHeader, that the decoder will find every pixel a
// bitmap file declares. Qt's decoder leaves the rows it cannot read uninitialised
// instead of failing, so a short file must be refused before decoding.

#include <cstdint>
#include <span>

namespace vcl {

// True for an uncompressed (or bit-field) bitmap whose bytes hold every pixel row its
// headers declare, at the place the decoder reads them from. Run-length compressed
// bitmaps are refused: their length is only known by decoding them.
bool HoldsAllPixels(std::span<const std::uint8_t> bytes);

}  // namespace vcl
