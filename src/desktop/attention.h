#pragma once
// A window asking the desktop for the user's attention, so that its taskbar entry
// flashes, without taking the focus. On X11 the ICCCM urgency hint in WM_HINTS and the
// EWMH state _NET_WM_STATE_DEMANDS_ATTENTION go on and off together; Qt's own alert
// only sets the second and cannot take it back. Elsewhere, Qt's alert, which the
// platform ends when the window is activated.

class QWidget;

namespace desktop {

// Sets or clears the request on the window's native window; nothing while it has none.
void WriteAttention(QWidget& window, bool urgent);

}  // namespace desktop
