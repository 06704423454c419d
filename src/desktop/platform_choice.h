#pragma once
// Which of Qt's platforms the program starts on, chosen before Qt starts. The platform
// the user names (QT_QPA_PLATFORM, -platform) stays theirs; this only fills the gap.

namespace desktop {

// The application title lives in the X11 icon name, which Wayland has no room for: on a
// Wayland session the program runs through XWayland unless the user chose a platform.
void ChoosePlatform();

}  // namespace desktop
