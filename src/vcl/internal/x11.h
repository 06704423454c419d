#pragma once
// Qt's own X11 connection, for the window properties Qt does not write the way the
// program needs them.

#include <xcb/xcb.h>

class QWidget;

namespace vcl {

// The connection, or none off X11 (the offscreen platform may answer for X11 too,
// without a connection).
xcb_connection_t* X11Connection();

// The atom of that name, or XCB_ATOM_NONE.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);

// The X11 window of a widget's native window; 0 while it has none yet.
xcb_window_t X11Window(QWidget& window);

}  // namespace vcl
