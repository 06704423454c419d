#pragma once
// Icons: a Windows icon file's bytes decoded into a picture that keeps the icon's
// transparency, for the window icon and the About view.

#include <cstdint>
#include <span>

#include "vcl/graphics.h"

namespace vcl {

// Raises EInvalidGraphic when the bytes are no icon.
TPicture LoadIconPicture(std::span<const std::uint8_t> iconFile);

}  // namespace vcl
