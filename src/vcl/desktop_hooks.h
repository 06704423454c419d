#pragma once
// What the layer asks of the desktop beyond Qt: the names a taskbar shows for a window,
// the request for the user's attention, a notification, and the help contents. The
// layer knows no X11, no session bus and no help viewer; the program hands it the
// desktop's own at start (desktop/desktop.h). Until then each hook is empty and the
// layer does without.

#include <functional>
#include <string>

class QWidget;

namespace vcl {

// A desktop notification with one action.
struct DesktopNotice {
  std::string summary;
  std::string body;
  std::string actionKey;
  std::string actionLabel;
  std::function<void()> onAction;  // the user chose the action
};

struct DesktopHooks {
  // The window's icon name and its window name, apart from the caption Qt writes.
  std::function<void(QWidget& window, const std::string& name)> writeIconName;
  std::function<void(QWidget& window, const std::string& name)> writeWindowName;
  // Sets or clears the window's request for attention.
  std::function<void(QWidget& window, bool urgent)> writeAttention;
  // Shows the notice in place of the last one shown; withdraws the one shown.
  std::function<void(const DesktopNotice& notice)> showNotice;
  std::function<void()> withdrawNotice;
  // Shows the contents of the help file, named as the application holds it.
  std::function<void(const std::string& helpFile)> showHelpContents;
};

// The hooks in force: set once at start, read by the layer.
DesktopHooks& Desktop();

}  // namespace vcl
