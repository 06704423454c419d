#pragma once
// Ties the form and component layer to today's desktop: the X11 names and attention of
// its windows, the desktop notification, the help viewer behind its help command, and
// the screen-reader bridge for its controls. Qt must be running; the program calls it
// once, before its first form is made.

namespace desktop {

void Install();

}  // namespace desktop
