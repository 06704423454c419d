#include "desktop/x11.h"

#include <dlfcn.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace desktop {
namespace {

struct LoadedXcb {
  XcbFunctions functions{};
  bool complete = false;
};

template <typename Function>
bool Take(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// Only a copy already loaded is taken (RTLD_NOLOAD): off X11 there is none, and the
// properties are not written. Never closed, like the plugin that holds it.
LoadedXcb Load() {
  LoadedXcb loaded;
  void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) {
    return loaded;
  }
  XcbFunctions& f = loaded.functions;
  loaded.complete = Take(library, "xcb_change_property", f.changeProperty) &&
                    Take(library, "xcb_change_window_attributes", f.changeWindowAttributes) &&
                    Take(library, "xcb_flush", f.flush) &&
                    Take(library, "xcb_get_geometry", f.getGeometry) &&
                    Take(library, "xcb_get_geometry_reply", f.getGeometryReply) &&
                    Take(library, "xcb_get_property", f.getProperty) &&
                    Take(library, "xcb_get_property_reply", f.getPropertyReply) &&
                    Take(library, "xcb_get_property_value", f.getPropertyValue) &&
                    Take(library, "xcb_get_property_value_length", f.getPropertyValueLength) &&
                    Take(library, "xcb_get_window_attributes", f.getWindowAttributes) &&
                    Take(library, "xcb_get_window_attributes_reply", f.getWindowAttributesReply) &&
                    Take(library, "xcb_grab_server", f.grabServer) &&
                    Take(library, "xcb_ungrab_server", f.ungrabServer) &&
                    Take(library, "xcb_intern_atom", f.internAtom) &&
                    Take(library, "xcb_intern_atom_reply", f.internAtomReply) &&
                    Take(library, "xcb_send_event", f.sendEvent);
  return loaded;
}

// Looked up once the platform has a connection, so after Qt's plugin loaded libxcb.
const LoadedXcb& Loaded() {
  static const LoadedXcb loaded = Load();
  return loaded;
}

}  // namespace

xcb_connection_t* X11Connection() {
  // Asked once per application object: Qt's lookup of the interface casts its way
  // through the platform's interfaces, and the icon name is written at every tick.
  static const QGuiApplication* askedOf = nullptr;
  static xcb_connection_t* connection = nullptr;
  if (askedOf != qGuiApp) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    connection = x11 != nullptr && x11->connection() != nullptr && Loaded().complete
                     ? x11->connection()
                     : nullptr;
    askedOf = qGuiApp;
  }
  return connection;
}

const XcbFunctions& Xcb() {
  return Loaded().functions;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      Xcb().internAtom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = Xcb().internAtomReply(connection, cookie, nullptr);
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

}  // namespace desktop
