#pragma once
// The look of the menu bar and its menus. The window is 192 pixels wide; the four items
// of the bar fit on one row only in a narrow font.

#include <QFont>

class QMenuBar;

namespace vcl {

// An Arial-metric sans, 12 pixels, bold. Measured: Fusion needs 189 px for the bar's
// four items in this font, against 210-260 px in the default fonts.
QFont MenuFont();

// A bar row in the window itself (never a desktop's global menu), in the menu font.
QMenuBar* NewMenuBar();

}  // namespace vcl
