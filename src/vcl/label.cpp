// Text labels drawn on their parent's surface, as wide as their text.
#include "vcl/label.h"

#include <QFontMetrics>
#include <QPainter>

#include "vcl/internal/qt_look.h"

namespace vcl {
namespace {

// "&" marks an accelerator, as on a button, and takes no room of its own.
constexpr int kTextFlags = Qt::TextShowMnemonic | Qt::TextSingleLine;

}  // namespace

void TLabel::SetCaption(const std::string& caption) {
  if (caption == caption_) {
    return;
  }
  caption_ = caption;
  FitToText();
  Invalidate();
}

void TLabel::SetFont(const TFont& font) {
  if (SameFont(font, font_)) {
    return;
  }
  font_ = font;
  FitToText();
  Invalidate();
}

void TLabel::SetColor(TColor color) {
  if (color == color_) {
    return;
  }
  color_ = color;
  Invalidate();
}

void TLabel::BoundsChanged() {
  FitToText();
}

void TLabel::FitToText() {
  const int width = QFontMetrics(ToQFont(font_)).size(kTextFlags, ToQString(caption_)).width();
  if (width != Width()) {
    PlaceAt({Left(), Top(), width, Height()});
  }
}

void TLabel::Paint(QPainter& painter) {
  const QRect box(Left(), Top(), Width(), Height());
  const QPalette palette;
  painter.fillRect(box, ToQColor(color_, palette));
  painter.setPen(Enabled() ? ToQColor(font_.Color, palette)
                           : palette.color(QPalette::Disabled, QPalette::WindowText));
  painter.setFont(ToQFont(font_));
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | kTextFlags, ToQString(caption_));
}

}  // namespace vcl
