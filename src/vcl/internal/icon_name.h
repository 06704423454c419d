#pragma once
// The X11 icon name of a window (the text under its icon and in
// the task list), apart from its title, and its name, which taskbars show for a
// minimised window. Does nothing on platforms without X11.

#include <string>

class QWidget;

namespace vcl {

// Writes both the ICCCM WM_ICON_NAME (Latin-1) and _NET_WM_ICON_NAME (UTF-8) of the
// window's native window and flushes them at once; nothing while there is no native
// window yet.
void WriteIconName(QWidget& window, const std::string& name);

// The same for the window's name: WM_NAME and _NET_WM_NAME.
void WriteWindowName(QWidget& window, const std::string& name);

}  // namespace vcl
