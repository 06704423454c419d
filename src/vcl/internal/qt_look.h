#pragma once
// How the program's colours, fonts, texts and shift states read in Qt terms. It
// converts values and keeps no state.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <string>

#include "vcl/graphics.h"
#include "vcl/system.h"

namespace vcl {

struct TRect;

// The Shift, Alt and Ctrl keys held, of a key or a mouse event.
TShiftState ShiftOfModifiers(Qt::KeyboardModifiers keys);

// The system colours come from the palette; the others are 0xRRGGBB.
QColor ToQColor(TColor color, const QPalette& palette);

// Sets the colour of the enabled colour groups only: a disabled control keeps the
// style's greyed text.
void SetEnabledColor(QPalette& palette, QPalette::ColorRole role, const QColor& color);

// A negative height is the character height in pixels; "System" is the desktop's font.
QFont ToQFont(const TFont& font);

inline bool SameFont(const TFont& a, const TFont& b) {
  return a.Name == b.Name && a.Height == b.Height && a.Bold == b.Bold && a.Color == b.Color;
}

// A control's place on its parent.
QRect ToQRect(const TRect& rect);

inline QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace vcl
