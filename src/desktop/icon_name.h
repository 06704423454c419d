#pragma once
// The X11 names of a window apart from its title: the icon name (the text under its
// icon and in the task list) and the window name, which taskbars show for a minimised
// window. Does nothing on platforms without X11.

#include <cstdint>
#include <string>

class QWidget;
struct xcb_connection_t;

namespace desktop {

// Keeps what it learns of the program's one X11 connection: the atoms of the names,
// looked up once, and the event mask of the window written last.
class IconNameWriter {
 public:
  // Writes both the ICCCM WM_ICON_NAME (Latin-1) and _NET_WM_ICON_NAME (UTF-8) of the
  // window's native window and flushes them at once; nothing while there is no native
  // window yet.
  void WriteIconName(QWidget& window, const std::string& name);
  // The same for the window's name: WM_NAME and _NET_WM_NAME.
  void WriteWindowName(QWidget& window, const std::string& name);

 private:
  // Writes a property pair, the ICCCM one (Latin-1) and the EWMH one (UTF-8).
  void WriteNames(QWidget& window, std::uint32_t latin1Property, bool iconName,
                  const std::string& name);
  // The event mask Qt's connection selected on the window, asked once per window (Qt
  // sets it when it makes the window); 0 when it cannot be read.
  std::uint32_t EventMaskOf(xcb_connection_t* connection, std::uint32_t window);

  bool atomsLookedUp_ = false;
  std::uint32_t netIconName_ = 0;  // _NET_WM_ICON_NAME, or XCB_ATOM_NONE
  std::uint32_t netName_ = 0;      // _NET_WM_NAME, or XCB_ATOM_NONE
  std::uint32_t utf8String_ = 0;   // UTF8_STRING, or XCB_ATOM_NONE
  std::uint32_t maskWindow_ = 0;   // the window whose event mask mask_ holds
  std::uint32_t mask_ = 0;
};

}  // namespace desktop
