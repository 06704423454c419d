#include "vcl/internal/surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <optional>

#include "vcl/internal/qt_look.h"
#include "vcl/win_control.h"

namespace vcl {
namespace {

std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return TMouseButton::mbLeft;
    case Qt::RightButton:
      return TMouseButton::mbRight;
    case Qt::MiddleButton:
      return TMouseButton::mbMiddle;
    default:
      return std::nullopt;
  }
}

TShiftState ShiftOf(const QMouseEvent& event) {
  const Qt::MouseButtons buttons = event.buttons();
  return ShiftOfModifiers(event.modifiers()) | (buttons & Qt::LeftButton ? ssLeft : 0) |
         (buttons & Qt::RightButton ? ssRight : 0) | (buttons & Qt::MiddleButton ? ssMiddle : 0);
}

}  // namespace

Surface::Surface(TWinControl& owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

void Surface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Pixels stay pixels: pictures are never smoothed, also on a scaled screen.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.fillRect(event->rect(), ToQColor(owner_.Color(), palette()));
  owner_.PaintControls(painter, event->rect());
  if (const TGraphicControl* marked = Mark(); marked != nullptr && marked->Visible()) {
    painter.setPen(ToQColor(markColor_, palette()));
    painter.drawRect(ToQRect(marked->BoundsRect()).adjusted(0, 0, -1, -1));
  }
}

void Surface::mousePressEvent(QMouseEvent* event) {
  Press(event, 0);
}

// Qt turns the second press of a double-click into this event alone.
void Surface::mouseDoubleClickEvent(QMouseEvent* event) {
  Press(event, ssDouble);
}

void Surface::Press(QMouseEvent* event, TShiftState extra) {
  const QPoint at = event->position().toPoint();
  const std::optional<TMouseButton> button = ButtonOf(event->button());
  // A press passed up from a window-like child (a disabled one) is not ours to route.
  if (!button || childAt(at) != nullptr) {
    return;
  }
  TGraphicControl* control = owner_.GraphicControlAt(at.x(), at.y());
  captured_ = control;
  if (control != nullptr) {
    control->MouseDown(*button, ShiftOf(*event) | extra, at.x() - control->Left(),
                       at.y() - control->Top());
  }
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const std::optional<TMouseButton> button = ButtonOf(event->button());
  TGraphicControl* control = captured_;
  if (event->buttons() == Qt::NoButton) {
    captured_ = nullptr;
  }
  if (button && control != nullptr && Holds(control)) {
    control->MouseUp(*button, ShiftOf(*event), at.x() - control->Left(), at.y() - control->Top());
  }
}

// The pressed control may have left this parent (or been freed) since the press.
bool Surface::Holds(const TGraphicControl* control) const {
  const auto& controls = owner_.Controls();
  return std::find(controls.begin(), controls.end(), control) != controls.end();
}

}  // namespace vcl
