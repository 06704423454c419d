// The keyboard's place on a panel of pictures: a one-pixel frame just inside the
// control's box, painted over the pictures; a disabled or hidden panel drops it.
#include "vcl/mark.h"

#include <QHideEvent>
#include <QPainter>

#include "vcl/controls.h"
#include "vcl/internal/accessible.h"
#include "vcl/internal/qt_look.h"
#include "vcl/internal/surface.h"
#include "vcl/win_control.h"

namespace vcl {

void SetMark(TWinControl& panel, TGraphicControl* control, TColor color) {
  if (auto* surface = qobject_cast<Surface*>(panel.ClientHandle())) {
    surface->SetMark(control, color);
  }
}

TGraphicControl* Mark(const TWinControl& panel) {
  const auto* surface = qobject_cast<const Surface*>(panel.ClientHandle());
  return surface != nullptr ? surface->Mark() : nullptr;
}

TGraphicControl* Surface::Mark() const {
  return Holds(mark_) ? mark_ : nullptr;
}

void Surface::SetMark(TGraphicControl* control, TColor color) {
  if (control == Mark() && color == markColor_) {
    return;
  }
  InvalidateMark();
  mark_ = control;
  markColor_ = color;
  InvalidateMark();
  ReportFocus(Mark());
}

void Surface::InvalidateMark() {
  if (TGraphicControl* marked = Mark()) {
    update(ToQRect(marked->BoundsRect()));
  }
}

void Surface::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange && !isEnabled()) {
    SetMark(nullptr, markColor_);
  }
  QWidget::changeEvent(event);
}

// A minimised window hides its widgets too; that ends nothing.
void Surface::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) {
    SetMark(nullptr, markColor_);
  }
  QWidget::hideEvent(event);
}

}  // namespace vcl
