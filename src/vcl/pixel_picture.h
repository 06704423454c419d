#pragma once
// Pictures made from pixels the program holds already (the built-in artwork), with no
// file format and no decoder between them and the screen. Files go through
// TPicture::LoadFromFile and its checks; this does not read files.

#include <cstdint>
#include <span>

#include "vcl/graphics.h"

namespace vcl {

// `pixels`: `height` rows, top to bottom, of `width` opaque 0xFFRRGGBB values. They are
// read in place and never copied, so they must stay unchanged for the program's life.
// Raises EInvalidGraphic when the count does not match the size.
TPicture PictureOfConstantPixels(int width, int height, std::span<const std::uint32_t> pixels);

}  // namespace vcl
