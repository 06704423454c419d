// Push buttons and the speed button.
#include "vcl/buttons.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

#include "vcl/controls.h"
#include "vcl/internal/accessible.h"
#include "vcl/internal/dispatch.h"
#include "vcl/internal/push_button.h"
#include "vcl/internal/qt_look.h"

namespace vcl {

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
  auto* button = new PushButton;
  SetHandle(button);
  // The button is also the connection's context, so Qt drops the connection when the widget is
  // destroyed.
  QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
}

void TButton::SetCaption(const std::string& caption) {
  if (caption == caption_) {
    return;
  }
  caption_ = caption;
  static_cast<QPushButton*>(Handle())->setText(ToQString(caption));
}

void TButton::SetFont(const TFont& font) {
  QWidget* button = Handle();
  button->setFont(ToQFont(font));
  QPalette palette = button->palette();
  SetEnabledColor(palette, QPalette::ButtonText, ToQColor(font.Color, palette));
  button->setPalette(palette);
}

void TButton::Click() {
  DispatchEvent(OnClick, static_cast<TObject*>(this));
}

void TSpeedButton::SetCaption(const std::string& caption) {
  if (caption == caption_) {
    return;
  }
  caption_ = caption;
  Invalidate();
}

void TSpeedButton::SetFont(const TFont& font) {
  if (SameFont(font, font_)) {
    return;
  }
  font_ = font;
  Invalidate();
}

// The early return keeps an unchanged state from being repainted or reported to a screen reader
// again.
void TSpeedButton::SetDown(bool down) {
  if (down == down_) {
    return;
  }
  down_ = down;
  // down_ is already set here, and the others are released with false, which never gets back into
  // ReleaseGroup, so the calls end after one level. They also report "up" before this button
  // reports "down".
  if (down_) {
    ReleaseGroup();
  }
  Invalidate();
  ReportCheckedChanged(*this);
}

// Only one button of a group on a parent is down at a time.
void TSpeedButton::ReleaseGroup() {
  // Index 0 means no group, so such buttons never release each other.
  if (groupIndex_ == 0 || Parent() == nullptr) {
    return;
  }
  for (TControl* control : Parent()->Controls()) {
    auto* other = dynamic_cast<TSpeedButton*>(control);
    if (other != nullptr && other != this && other->groupIndex_ == groupIndex_) {
      // Goes through SetDown, not the field, so that the other button is repainted and reported
      // too.
      other->SetDown(false);
    }
  }
}

void TSpeedButton::Paint(QPainter& painter) {
  QStyleOptionButton option;
  option.rect = QRect(Left(), Top(), Width(), Height());
  option.text = ToQString(caption_);
  option.palette = QApplication::palette("QPushButton");
  SetEnabledColor(option.palette, QPalette::ButtonText, ToQColor(font_.Color, option.palette));
  option.palette.setCurrentColorGroup(Enabled() ? QPalette::Active : QPalette::Disabled);
  const bool sunken = down_ || pressed_;
  option.state = (Enabled() ? QStyle::State_Enabled : QStyle::State_None) |
                 (sunken ? QStyle::State_Sunken | QStyle::State_On : QStyle::State_Raised);
  const QFont font = ToQFont(font_);
  option.fontMetrics = QFontMetrics(font);
  // The style option carries only font metrics; the text is drawn in the painter's font, so both
  // are set.
  painter.setFont(font);
  QApplication::style()->drawControl(QStyle::CE_PushButton, &option, &painter);
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState, int, int) {
  if (button == TMouseButton::mbLeft) {
    pressed_ = true;
    Invalidate();
  }
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState, int x, int y) {
  // A release counts only after a left press that began on this button.
  if (button != TMouseButton::mbLeft || !pressed_) {
    return;
  }
  pressed_ = false;
  // Coordinates are relative to the button: at width 30, x from 0 to 29 is inside. A release
  // outside cancels the click.
  if (x >= 0 && y >= 0 && x < Width() && y < Height()) {
    Click();
  }
  // Needed even when Click changes nothing, as the pressed look must go.
  Invalidate();
}

void TSpeedButton::Click() {
  // A button that is down goes up by a click only with allowAllUp_; without it, another button of
  // the group has to be pressed.
  if (groupIndex_ != 0 && (!down_ || allowAllUp_)) {
    SetDown(!down_);
  }
}

}  // namespace vcl
