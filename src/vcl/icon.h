#pragma once
// Icons: a picture over ready ARGB pixels, for the window icon and the About view. No
// image file is read and nothing is decoded.

#include <cstdint>
#include <span>

#include "vcl/graphics.h"

namespace vcl {

// A size x size picture over the pixels (rows top first, 0xAARRGGBB, each opaque or 0),
// which are not copied: they must live as long as the program.
TPicture IconPicture(std::span<const std::uint32_t> argb, int size);

}  // namespace vcl
