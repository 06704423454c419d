#include "vcl/icon_name.h"

#include <QWidget>
#include <algorithm>
#include <string_view>

#include "vcl/qt_look.h"
#include "vcl/x11.h"

namespace vcl {
namespace {

void SetText(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
             xcb_atom_t type, std::string_view text) {
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                      static_cast<std::uint32_t>(text.size()), text.data());
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

void WriteIconName(QWidget& window, const std::string& name) {
  xcb_connection_t* connection = X11Connection();
  // A window not made yet gets its icon name when it is shown.
  const xcb_window_t id = connection != nullptr ? X11Window(window) : 0;
  if (id == 0) {
    return;
  }
  // One connection for the program's life: the atoms are looked up once.
  static const xcb_atom_t netIconName = InternAtom(connection, "_NET_WM_ICON_NAME");
  static const xcb_atom_t utf8String = InternAtom(connection, "UTF8_STRING");
  const auto write = [&](std::string_view latin1, std::string_view utf8) {
    SetText(connection, id, XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, latin1);
    if (netIconName != XCB_ATOM_NONE && utf8String != XCB_ATOM_NONE) {
      SetText(connection, id, netIconName, utf8String, utf8);
    }
  };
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
  xcb_flush(connection);
}

}  // namespace vcl
