#include "vcl/internal/icon_name.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "vcl/internal/qt_look.h"
#include "vcl/internal/x11.h"

namespace vcl {
namespace {

void SetText(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
             xcb_atom_t type, std::string_view text) {
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                      static_cast<std::uint32_t>(text.size()), text.data());
}

// The event mask Qt's connection selected on the window, asked once per window (Qt
// sets it when it makes the window); 0 when it cannot be read.
std::uint32_t EventMaskOf(xcb_connection_t* connection, xcb_window_t window) {
  static xcb_window_t asked = 0;
  static std::uint32_t mask = 0;
  if (window != asked) {
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    mask = reply != nullptr ? reply->your_event_mask : 0;
    std::free(reply);
    asked = window;
  }
  return mask;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Writes a text property pair, the ICCCM one (Latin-1) and the EWMH one (UTF-8), and
// flushes them at once.
void WriteNames(QWidget& window, xcb_connection_t* connection, xcb_atom_t latin1Property,
                xcb_atom_t utf8Property, const std::string& name) {
  // A window not made yet gets its names when it is shown.
  const xcb_window_t id = X11Window(window);
  if (id == 0) {
    return;
  }
  static const xcb_atom_t utf8String = InternAtom(connection, "UTF8_STRING");
  const auto write = [&](std::string_view latin1, std::string_view utf8) {
    SetText(connection, id, latin1Property, XCB_ATOM_STRING, latin1);
    if (utf8Property != XCB_ATOM_NONE && utf8String != XCB_ATOM_NONE) {
      SetText(connection, id, utf8Property, utf8String, utf8);
    }
  };
  // Qt listens for property changes on its windows, so every write would come back as
  // two events, waking Qt's event reader and then the GUI thread at each tick. The
  // window stops listening for the writes alone, with the server grabbed meanwhile so
  // that no other client's change to it can fall into that gap unseen.
  const std::uint32_t mask = EventMaskOf(connection, id);
  const bool quiet = (mask & XCB_EVENT_MASK_PROPERTY_CHANGE) != 0;
  if (quiet) {
    const std::uint32_t withoutProperties = mask & ~std::uint32_t{XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_grab_server(connection);
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &withoutProperties);
  }
  // Written at every tick of a run: an ASCII name (every time text is one) reads the
  // same in Latin-1 and UTF-8 and goes out as it is, without building a string.
  if (IsAscii(name)) {
    write(name, name);
  } else {
    const QString text = ToQString(name);
    const QByteArray latin1 = text.toLatin1();
    const QByteArray utf8 = text.toUtf8();
    write({latin1.constData(), static_cast<std::size_t>(latin1.size())},
          {utf8.constData(), static_cast<std::size_t>(utf8.size())});
  }
  if (quiet) {
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
    xcb_ungrab_server(connection);
  }
  xcb_flush(connection);
}

}  // namespace

// One connection for the program's life: the atoms are looked up once.
void WriteIconName(QWidget& window, const std::string& name) {
  xcb_connection_t* connection = X11Connection();
  if (connection != nullptr) {
    static const xcb_atom_t netIconName = InternAtom(connection, "_NET_WM_ICON_NAME");
    WriteNames(window, connection, XCB_ATOM_WM_ICON_NAME, netIconName, name);
  }
}

void WriteWindowName(QWidget& window, const std::string& name) {
  xcb_connection_t* connection = X11Connection();
  if (connection != nullptr) {
    static const xcb_atom_t netName = InternAtom(connection, "_NET_WM_NAME");
    WriteNames(window, connection, XCB_ATOM_WM_NAME, netName, name);
  }
}

}  // namespace vcl
