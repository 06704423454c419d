#include "desktop/desktop.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "desktop/attention.h"
#include "desktop/help_window.h"
#include "desktop/icon_name.h"
#include "desktop/notifications.h"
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
  // Made now, connected to the session bus only when the first notice comes; it goes
  // with Qt, its calls still pending.
  static QPointer<Notifications> notifications = new Notifications(QCoreApplication::instance());
  hooks.showNotice = [](const vcl::DesktopNotice& notice) {
    if (notifications) {
      notifications->Show(notice);
    }
  };
  hooks.withdrawNotice = [] {
    if (notifications) {
      notifications->Withdraw();
    }
  };
  hooks.showHelpContents = ShowHelpContents;
  InstallScreenReader();
}

}  // namespace desktop
