#pragma once
// Which of Qt's platforms the program starts on, chosen before Qt starts. The platform
// the user names (QT_QPA_PLATFORM, -platform) stays theirs; this only fills the gap.

namespace desktop {

// The application title lives in the X11 icon name, which Wayland has no room for: on a
// session with both, the program runs through XWayland. A Wayland session without X
// gets Qt's Wayland platform, where everything but the X11 names works.
void ChoosePlatform();

}  // namespace desktop
