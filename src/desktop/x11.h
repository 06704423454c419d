#pragma once
// Qt's own X11 connection, for the window properties Qt does not write the way the
// program needs them.

#include <xcb/xcb.h>

class QWidget;

namespace desktop {

// The libxcb functions the program calls. They are taken from the copy Qt's X11
// platform plugin loaded, not linked: a link would make every start load and relocate
// libxcb before Qt needs it, and every symbol lookup of every library pass one more.
struct XcbFunctions {
  decltype(&xcb_change_property) changeProperty;
  decltype(&xcb_change_window_attributes) changeWindowAttributes;
  decltype(&xcb_flush) flush;
  decltype(&xcb_get_geometry) getGeometry;
  decltype(&xcb_get_geometry_reply) getGeometryReply;
  decltype(&xcb_get_property) getProperty;
  decltype(&xcb_get_property_reply) getPropertyReply;
  decltype(&xcb_get_property_value) getPropertyValue;
  decltype(&xcb_get_property_value_length) getPropertyValueLength;
  decltype(&xcb_get_window_attributes) getWindowAttributes;
  decltype(&xcb_get_window_attributes_reply) getWindowAttributesReply;
  decltype(&xcb_grab_server) grabServer;
  decltype(&xcb_ungrab_server) ungrabServer;
  decltype(&xcb_intern_atom) internAtom;
  decltype(&xcb_intern_atom_reply) internAtomReply;
  decltype(&xcb_send_event) sendEvent;
};

// The connection, or none off X11 (the offscreen platform may answer for X11 too,
// without a connection) or when libxcb's functions cannot be had.
xcb_connection_t* X11Connection();

// libxcb's functions; to be called only while X11Connection() gives a connection.
const XcbFunctions& Xcb();

// The atom of that name, or XCB_ATOM_NONE.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);

// The X11 window of a widget's native window; 0 while it has none yet.
xcb_window_t X11Window(QWidget& window);

}  // namespace desktop
