#include "vcl/internal/x11.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace vcl {

xcb_connection_t* X11Connection() {
  // Asked once per application object: Qt's lookup of the interface casts its way
  // through the platform's interfaces, and the icon name is written at every tick.
  static const QGuiApplication* askedOf = nullptr;
  static xcb_connection_t* connection = nullptr;
  if (askedOf != qGuiApp) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    connection = x11 != nullptr ? x11->connection() : nullptr;
    askedOf = qGuiApp;
  }
  return connection;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

xcb_window_t X11Window(QWidget& window) {
  if (!window.testAttribute(Qt::WA_WState_Created)) {
    return 0;
  }
  return static_cast<xcb_window_t>(window.winId());
}

}  // namespace vcl
