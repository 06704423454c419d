// Window-like controls: a widget each, stacked in creation order, holding children
// that it packs, paints (the graphic ones) and orders for the Tab key, and hides from
// the keyboard and screen readers while another covers them.
#include "vcl/win_control.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "vcl/internal/qt_look.h"
#include "vcl/internal/surface.h"
#include "vcl/services.h"

namespace vcl {
namespace {

long nextCreationIndex = 0;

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

TWinControl::TWinControl(TComponent* AOwner)
    : TControl(AOwner), creationIndex_(nextCreationIndex++) {
  windowed_ = true;
  SetHandle(new Surface(*this));
}

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {}

TWinControl::~TWinControl() {
  // Children that outlive this parent become orphans; their widgets leave ours first.
  for (TControl* control : controls_) {
    control->parent_ = nullptr;
    if (control->windowed_) {
      static_cast<TWinControl*>(control)->widget_->setParent(nullptr);
    }
  }
  controls_.clear();
  packOrder_.clear();
  if (parent_ != nullptr) {
    parent_->RemoveControl(this);
    parent_ = nullptr;
  }
  delete widget_;
}

void TWinControl::SetHandle(QWidget* widget) {
  delete widget_;
  widget_ = widget;
  client_ = widget;
  widget_->setGeometry(ToQRect(BoundsRect()));
  widget_->setEnabled(Enabled());
  UpdateFocusPolicy();
}

void TWinControl::SetColor(TColor color) {
  if (color == color_) {
    return;
  }
  color_ = color;
  client_->update();
}

void TWinControl::SetTabOrder(int order) {
  if (order == tabOrder_) {
    return;
  }
  tabOrder_ = order;
  if (parent_ != nullptr) {
    parent_->ApplyTabOrder();
  }
}

void TWinControl::SetTabStop(bool tabStop) {
  if (tabStop == tabStop_) {
    return;
  }
  tabStop_ = tabStop;
  UpdateFocusPolicy();
}

// A tab stop takes the focus by Tab and by click; any other keeps what its kind allows,
// less Tab.
void TWinControl::UpdateFocusPolicy() {
  const int policy = widget_->focusPolicy();
  widget_->setFocusPolicy(
      static_cast<Qt::FocusPolicy>(tabStop_ ? policy | Qt::StrongFocus : policy & ~Qt::TabFocus));
}

bool TWinControl::Focused() const {
  return widget_->hasFocus();
}

void TWinControl::SetFocus() {
  widget_->setFocus(Qt::OtherFocusReason);
}

int TWinControl::ClientWidth() const {
  return client_->width();
}

int TWinControl::ClientHeight() const {
  return client_->height();
}

void TWinControl::PaintControls(QPainter& painter, const QRect& dirty) {
  for (TControl* control : controls_) {
    auto* graphic = dynamic_cast<TGraphicControl*>(control);
    const QRect box = ToQRect(control->BoundsRect());
    if (graphic != nullptr && control->Visible() && box.intersects(dirty)) {
      painter.save();
      painter.setClipRect(box & dirty);
      graphic->Paint(painter);
      painter.restore();
    }
  }
}

TGraphicControl* TWinControl::GraphicControlAt(int x, int y) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    auto* graphic = dynamic_cast<TGraphicControl*>(*it);
    if (graphic != nullptr && graphic->Visible() && graphic->Enabled() &&
        ToQRect(graphic->BoundsRect()).contains(x, y)) {
      return graphic;
    }
  }
  return nullptr;
}

void TWinControl::BoundsChanged() {
  widget_->setGeometry(ToQRect(BoundsRect()));
  AlignControls();
  if (parent_ != nullptr) {
    parent_->UpdateCovering();
  }
}

void TWinControl::VisibleChanged() {
  if (parent_ != nullptr) {
    parent_->UpdateCovering();  // this control's widget among its siblings'
  } else {
    ShowWidget();
  }
}

void TWinControl::EnabledChanged() {
  widget_->setEnabled(Enabled());
}

void TWinControl::ParentChanged() {
  widget_->setParent(parent_ != nullptr ? parent_->client_ : nullptr);
  if (parent_ != nullptr) {
    StackInCreationOrder();
    parent_->ApplyTabOrder();
    parent_->UpdateCovering();
  } else {
    ShowWidget();
  }
}

// Later-created siblings lie above this one, earlier ones below.
void TWinControl::StackInCreationOrder() {
  TWinControl* above = nullptr;
  for (TControl* control : parent_->controls_) {
    auto* sibling = control->windowed_ ? static_cast<TWinControl*>(control) : nullptr;
    if (sibling != nullptr && sibling->creationIndex_ > creationIndex_ &&
        (above == nullptr || sibling->creationIndex_ < above->creationIndex_)) {
      above = sibling;
    }
  }
  if (above != nullptr) {
    widget_->stackUnder(above->widget_);
  } else {
    widget_->raise();
  }
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  control->InvalidateOnParent();
  if (control->Align() == TAlign::alLeft) {
    AddToPacking(control);
  }
  if (control->Align() != TAlign::alNone) {
    AlignControls();
  }
}

void TWinControl::RemoveControl(TControl* control) {
  control->InvalidateOnParent();
  std::erase(controls_, control);
  std::erase(packOrder_, control);
  if (control->Align() != TAlign::alNone) {
    AlignControls();
  }
  if (control->windowed_) {
    UpdateCovering();  // what it covered shows again
  }
}

void TWinControl::ApplyTabOrder() {
  std::vector<TWinControl*> order;
  for (TControl* control : controls_) {
    if (control->windowed_) {
      order.push_back(static_cast<TWinControl*>(control));
    }
  }
  std::stable_sort(order.begin(), order.end(), [](const TWinControl* a, const TWinControl* b) {
    return a->tabOrder_ < b->tabOrder_;
  });
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(order[i - 1]->widget_, order[i]->widget_);
  }
}

void TWinControl::AlignControls() {
  const int height = ClientHeight();
  int x = 0;
  for (TControl* control : packOrder_) {
    if (control->Visible()) {
      control->PlaceAt({x, 0, control->Width(), height});
      x += control->Width();
    }
  }
  for (TControl* control : controls_) {
    if (control->Align() == TAlign::alClient) {
      control->PlaceAt({x, 0, std::max(0, ClientWidth() - x), height});
    }
  }
}

void TWinControl::AlignmentChanged(TControl* control) {
  std::erase(packOrder_, control);
  if (control->Align() == TAlign::alLeft) {
    AddToPacking(control);
  }
  AlignControls();
}

// Ordered by where each stood when it became left-aligned; ties keep their arrival order.
void TWinControl::AddToPacking(TControl* control) {
  const auto place = std::upper_bound(
      packOrder_.begin(), packOrder_.end(), control,
      [](const TControl* a, const TControl* b) { return a->packKey_ < b->packKey_; });
  packOrder_.insert(place, control);
}

// Window-like controls that lie under another: their widgets are hidden while covered
// (nothing of them shows anyway), so that Tab cannot reach them and a screen reader
// does not report them as showing. A focused control that a cover hides hands the
// focus to the cover's topmost control that takes it, and gets it back afterwards.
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
    if (above->creationIndex_ > below && Contains(above->BoundsRect(), BoundsRect())) {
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

void TWinControl::SetAccessibleName(const std::string& name) {
  if (name == accessibleName_) {
    return;
  }
  accessibleName_ = name;
  if (Services().readerListening()) {
    QAccessibleEvent event(client_, QAccessible::NameChanged);
    Services().tellReader(event);
  }
}

}  // namespace vcl
