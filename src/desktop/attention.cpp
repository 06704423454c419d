#include "desktop/attention.h"

#include <QApplication>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <cstring>

#include "desktop/x11.h"

namespace desktop {
namespace {

// WM_HINTS: flags, input, initial state, icon pixmap, icon window, icon x and y, icon
// mask, window group; bit 8 of the flags is the urgency hint.
constexpr std::size_t kHintsLength = 9;
constexpr std::uint32_t kUrgencyHint = 1u << 8;
// _NET_WM_STATE messages: remove or add, and the source "a normal application".
constexpr std::uint32_t kStateRemove = 0;
constexpr std::uint32_t kStateAdd = 1;
constexpr std::uint32_t kSourceApplication = 1;

using Hints = std::array<std::uint32_t, kHintsLength>;

// The hints as Qt wrote them (input, initial state, group), which are kept.
Hints ReadHints(xcb_connection_t* connection, xcb_window_t window) {
  Hints hints{};
  const xcb_get_property_cookie_t cookie = Xcb().getProperty(
      connection, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, kHintsLength);
  xcb_get_property_reply_t* reply = Xcb().getPropertyReply(connection, cookie, nullptr);
  if (reply != nullptr && reply->format == 32) {
    const auto length = static_cast<std::size_t>(Xcb().getPropertyValueLength(reply));
    std::memcpy(hints.data(), Xcb().getPropertyValue(reply),
                std::min(length, sizeof(std::uint32_t) * kHintsLength));
  }
  std::free(reply);
  return hints;
}

void WriteUrgencyHint(xcb_connection_t* connection, xcb_window_t window, bool urgent) {
  Hints hints = ReadHints(connection, window);
  hints[0] = urgent ? hints[0] | kUrgencyHint : hints[0] & ~kUrgencyHint;
  Xcb().changeProperty(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS,
                       XCB_ATOM_WM_HINTS, 32, kHintsLength, hints.data());
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  xcb_get_geometry_reply_t* reply =
      Xcb().getGeometryReply(connection, Xcb().getGeometry(connection, window), nullptr);
  const xcb_window_t root = reply != nullptr ? reply->root : 0;
  std::free(reply);
  return root;
}

// A mapped window's state belongs to the window manager, which is asked through the
// root window; with none running, nothing changes.
void AskForStateChange(xcb_connection_t* connection, xcb_window_t window, bool urgent) {
  static const xcb_atom_t netWmState = InternAtom(connection, "_NET_WM_STATE");
  static const xcb_atom_t demandsAttention =
      InternAtom(connection, "_NET_WM_STATE_DEMANDS_ATTENTION");
  const xcb_window_t root = RootOf(connection, window);
  if (netWmState == XCB_ATOM_NONE || demandsAttention == XCB_ATOM_NONE || root == 0) {
    return;
  }
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = netWmState;
  message.data.data32[0] = urgent ? kStateAdd : kStateRemove;
  message.data.data32[1] = demandsAttention;
  message.data.data32[3] = kSourceApplication;
  Xcb().sendEvent(connection, 0, root,
                  XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                  reinterpret_cast<const char*>(&message));
}

}  // namespace

void WriteAttention(QWidget& window, bool urgent) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) {
    if (urgent) {
      QApplication::alert(&window, 0);
    }
    return;
  }
  const xcb_window_t id = X11Window(window);
  if (id == 0) {
    return;
  }
  WriteUrgencyHint(connection, id, urgent);
  AskForStateChange(connection, id, urgent);
  Xcb().flush(connection);
}

}  // namespace desktop
