#pragma once
// How assistive technology sees the layer's controls. The window is a frame; the surface
// of a panel or form reads out the name and value its control was given (a value also as
// text, which Qt's AT-SPI bridge passes on), and lists the speed buttons, labels and
// described parts drawn on it after its child widgets (each character of a text where it is
// shown; a part with a value as a value), and a window's notice last. Other pictures are
// not listed.
// Push buttons and the menus are Qt's own widgets, which Qt describes itself. What the
// controls report, and when, is the layer's (vcl/reader.h).

namespace desktop {

// Makes Qt ask for the interfaces of the layer's windows, surfaces and graphic controls.
void InstallScreenReader();

}  // namespace desktop
