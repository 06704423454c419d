#include "vcl/internal/qt_look.h"

#include <QApplication>

#include "vcl/controls.h"

namespace vcl {

TShiftState ShiftOfModifiers(Qt::KeyboardModifiers keys) {
  return (keys & Qt::ShiftModifier ? ssShift : 0) | (keys & Qt::AltModifier ? ssAlt : 0) |
         (keys & Qt::ControlModifier ? ssCtrl : 0);
}

QColor ToQColor(TColor color, const QPalette& palette) {
  if (color == clBtnFace) {
    return palette.color(QPalette::Button);
  }
  if (color == clWindowText) {
    return palette.color(QPalette::WindowText);
  }
  return QColor(static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>(color & 0xFF));
}

void SetEnabledColor(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
  palette.setColor(QPalette::Active, role, color);
  palette.setColor(QPalette::Inactive, role, color);
}

QRect ToQRect(const TRect& rect) {
  return {rect.Left, rect.Top, rect.Width, rect.Height};
}

QFont ToQFont(const TFont& font) {
  QFont result = QApplication::font();
  if (font.Name != "System") {
    // Fontconfig stands in a metric-compatible face for a family that is not installed.
    result.setFamilies({ToQString(font.Name)});
  }
  // A positive height counts the internal leading too; the pixel size is close enough.
  result.setPixelSize(font.Height < 0 ? -font.Height : std::max(font.Height, 1));
  result.setBold(font.Bold);
  return result;
}

}  // namespace vcl
