#include "desktop/desktop.h"

#include <QWidget>

#include "desktop/attention.h"
#include "desktop/help_window.h"
#include "desktop/icon_name.h"
#include "desktop/screen_reader.h"
#include "vcl/desktop_hooks.h"

namespace desktop {

void Install() {
  // One writer for the program's one X11 connection: it keeps the atoms it looked up.
  static IconNameWriter names;
  vcl::DesktopHooks& hooks = vcl::Desktop();
  hooks.writeIconName = [](QWidget& window, const std::string& name) {
    names.WriteIconName(window, name);
  };
  hooks.writeWindowName = [](QWidget& window, const std::string& name) {
    names.WriteWindowName(window, name);
  };
  hooks.writeAttention = WriteAttention;
  hooks.showHelpContents = ShowHelpContents;
  InstallScreenReader();
}

}  // namespace desktop
