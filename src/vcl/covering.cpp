// Window-like controls that lie under another: their widgets are hidden while covered
// (nothing of them shows anyway), so that Tab cannot reach them and a screen reader
// does not report them as showing. A focused control that a cover hides hands the
// focus to the cover's topmost control that takes it, and gets it back afterwards.
#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "vcl/controls.h"
#include "vcl/internal/surface.h"
#include "vcl/win_control.h"

namespace vcl {
namespace {

bool Contains(const TRect& outer, const TRect& inner) {
  return outer.Width > 0 && outer.Height > 0 && inner.Left >= outer.Left &&
         inner.Top >= outer.Top && inner.Left + inner.Width <= outer.Left + outer.Width &&
         inner.Top + inner.Height <= outer.Top + outer.Height;
}

bool HasFocusWithin(const QWidget& widget) {
  const QWidget* focused = QApplication::focusWidget();
  return focused != nullptr && (focused == &widget || widget.isAncestorOf(focused));
}

}  // namespace

bool TControl::Covered() const {
  if (parent_ == nullptr) {
    return false;
  }
  const long below = windowed_ ? static_cast<const TWinControl*>(this)->creationIndex_ : -1;
  for (const TControl* sibling : parent_->controls_) {
    if (sibling == this || !sibling->windowed_ || !sibling->visible_) {
      continue;
    }
    const auto* above = static_cast<const TWinControl*>(sibling);
    if (above->creationIndex_ > below && Contains(above->bounds_, bounds_)) {
      return true;
    }
  }
  return false;
}

void TWinControl::ShowWidget() {
  widget_->setVisible(Visible() && parent_ != nullptr && !Covered());
}

void TWinControl::UpdateCovering() {
  auto* surface = qobject_cast<Surface*>(client_);
  std::vector<TWinControl*> children;
  for (TControl* control : controls_) {
    if (control->windowed_) {
      children.push_back(static_cast<TWinControl*>(control));
    }
  }
  std::sort(children.begin(), children.end(), [](const TWinControl* a, const TWinControl* b) {
    return a->creationIndex_ < b->creationIndex_;
  });
  for (TWinControl* child : children) {
    const bool hides = child->widget_->isVisible() && child->Covered();
    if (hides && surface != nullptr && HasFocusWithin(*child->widget_)) {
      if (surface->focusBeforeCover == nullptr) {
        surface->focusBeforeCover = QApplication::focusWidget();
      }
      client_->setFocus(Qt::OtherFocusReason);  // parked where no cover reaches
    }
  }
  for (TWinControl* child : children) {
    child->ShowWidget();
  }
  if (surface == nullptr || surface->focusBeforeCover == nullptr) {
    return;
  }
  if (surface->focusBeforeCover->isVisible()) {
    surface->focusBeforeCover->setFocus(Qt::OtherFocusReason);
    surface->focusBeforeCover = nullptr;
    return;
  }
  if (QApplication::focusWidget() != client_) {
    return;  // the focus is on a shown control already
  }
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    QWidget* widget = (*it)->widget_;
    if (widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus) {
      widget->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

}  // namespace vcl
