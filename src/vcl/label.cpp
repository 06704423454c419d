// Text labels drawn on their parent's surface, as wide as their text.
#include "vcl/label.h"

#include <QFontMetrics>
#include <QPainter>

#include <QWidget>

#include "vcl/internal/qt_look.h"
#include "vcl/win_control.h"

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
  TextChanged();
}

void TLabel::SetFont(const TFont& font) {
  if (SameFont(font, font_)) {
    return;
  }
  font_ = font;
  TextChanged();
}

void TLabel::SetColor(TColor color) {
  if (color == color_) {
    return;
  }
  color_ = color;
  Invalidate();
}

void TLabel::TextChanged() {
  textWidth_ = -1;
  // A label on a surface not shown (every About label while the program starts) is
  // measured when its width is first read: a font engine less before the window maps.
  if (Parent() != nullptr && Parent()->ClientHandle()->isVisible()) {
    FitToText();
  } else {
    DeferFitSize();
  }
  Invalidate();
}

void TLabel::BoundsChanged() {
  if (textWidth_ < 0) {
    DeferFitSize();
  } else {
    FitToText();
  }
}

void TLabel::FitSize() {
  FitToText();
}

void TLabel::FitToText() {
  // Measured once per font and caption, not at every move; an empty caption takes no
  // room and loads no font.
  if (textWidth_ < 0) {
    textWidth_ = caption_.empty()
                     ? 0
                     : QFontMetrics(ToQFont(font_)).size(kTextFlags, ToQString(caption_)).width();
  }
  if (textWidth_ != Width()) {
    PlaceAt({Left(), Top(), textWidth_, Height()});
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
