#pragma once
// The program icon: an alarm clock drawn in characters, at 32 x 32 (the window and the
// About view) and drawn anew at 48 x 48 (the icon theme's size that no whole
// enlargement of 32 gives). The pictures become ARGB pixels when the program is
// compiled: nothing is encoded or decoded at start.

#include <cstdint>
#include <span>

namespace app {

// Rows top first, each pixel 0xAARRGGBB: opaque, or 0 where the icon is transparent
// (so the values read the same premultiplied).
struct IconPixels {
  int size;
  std::span<const std::uint32_t> argb;
};

IconPixels ProgramIcon();       // 32 x 32
IconPixels LargeProgramIcon();  // 48 x 48

}  // namespace app
