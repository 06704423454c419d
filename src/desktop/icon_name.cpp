#include "desktop/icon_name.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "desktop/x11.h"
#include "vcl/internal/qt_look.h"

namespace desktop {

using vcl::ToQString;
namespace {

void SetText(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
             xcb_atom_t type, std::string_view text) {
  Xcb().changeProperty(connection, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                       static_cast<std::uint32_t>(text.size()), text.data());
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::uint32_t IconNameWriter::EventMaskOf(xcb_connection_t* connection, std::uint32_t window) {
  if (window != maskWindow_) {
    xcb_get_window_attributes_reply_t* reply = Xcb().getWindowAttributesReply(
        connection, Xcb().getWindowAttributes(connection, window), nullptr);
    mask_ = reply != nullptr ? reply->your_event_mask : 0;
    std::free(reply);
    maskWindow_ = window;
  }
  return mask_;
}

void IconNameWriter::WriteIconName(QWidget& window, const std::string& name) {
  WriteNames(window, XCB_ATOM_WM_ICON_NAME, true, name);
}

void IconNameWriter::WriteWindowName(QWidget& window, const std::string& name) {
  WriteNames(window, XCB_ATOM_WM_NAME, false, name);
}

void IconNameWriter::WriteNames(QWidget& window, std::uint32_t latin1Property, bool iconName,
                                const std::string& name) {
  xcb_connection_t* connection = X11Connection();
  // A window not made yet gets its names when it is shown.
  const xcb_window_t id = connection != nullptr ? X11Window(window) : 0;
  if (id == 0) {
    return;
  }
  // One connection for the program's life: the atoms are looked up once.
  if (!atomsLookedUp_) {
    netIconName_ = InternAtom(connection, "_NET_WM_ICON_NAME");
    netName_ = InternAtom(connection, "_NET_WM_NAME");
    utf8String_ = InternAtom(connection, "UTF8_STRING");
    atomsLookedUp_ = true;
  }
  const xcb_atom_t utf8Property = iconName ? netIconName_ : netName_;
  const auto write = [&](std::string_view latin1, std::string_view utf8) {
    SetText(connection, id, latin1Property, XCB_ATOM_STRING, latin1);
    if (utf8Property != XCB_ATOM_NONE && utf8String_ != XCB_ATOM_NONE) {
      SetText(connection, id, utf8Property, utf8String_, utf8);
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
    Xcb().grabServer(connection);
    Xcb().changeWindowAttributes(connection, id, XCB_CW_EVENT_MASK, &withoutProperties);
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
    Xcb().changeWindowAttributes(connection, id, XCB_CW_EVENT_MASK, &mask);
    Xcb().ungrabServer(connection);
  }
  Xcb().flush(connection);
}

}  // namespace desktop
