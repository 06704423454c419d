// Places, visibility and enabling common to every control; the parent is told of
// each change that moves its packing. A graphic control, having no widget, is shown to
// screen readers through a stand-in object made when first asked for.
#include "vcl/win_control.h"

#include <QWidget>
#include <algorithm>

#include "vcl/internal/accessible.h"
#include "vcl/internal/qt_look.h"
#include "vcl/paint_batch.h"

namespace vcl {

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
  if (parent_ != nullptr) {
    parent_->RemoveControl(this);
  }
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) {
    return;
  }
  if (parent_ != nullptr) {
    parent_->RemoveControl(this);
  }
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->InsertControl(this);
  }
  ParentChanged();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  const TRect bounds{left, top, width, height};
  if (bounds == bounds_) {
    return;
  }
  // PlaceAt never calls AlignControls, so the parent can use it for its own packing without
  // starting another. Only an aligned control's change asks for a new packing here.
  PlaceAt(bounds);
  if (parent_ != nullptr && align_ != TAlign::alNone) {
    parent_->AlignControls();
  }
}

void TControl::SetWidth(int width) {
  // Takes the fields rather than Width(), which would first run a pending FitSize.
  SetBounds(bounds_.Left, bounds_.Top, width, bounds_.Height);
}

void TControl::PlaceAt(const TRect& bounds) {
  if (bounds == bounds_) {
    return;
  }
  // Marked before and after the change: a control moved from Left 10 to Left 50 must be erased at
  // 10 and drawn at 50.
  InvalidateOnParent();
  bounds_ = bounds;
  BoundsChanged();
  InvalidateOnParent();
}

void TControl::FitPendingSize() {
  // Cleared first, because a FitSize that reads Width() or BoundsRect() would otherwise come back
  // here without end.
  fitPending_ = false;
  FitSize();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) {
    return;
  }
  visible_ = visible;
  VisibleChanged();
  // Marked when hiding as well, so that the parent paints over the area the control leaves.
  InvalidateOnParent();
  if (parent_ != nullptr && align_ != TAlign::alNone) {
    parent_->AlignControls();
  }
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  EnabledChanged();
  InvalidateOnParent();
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) {
    return;
  }
  align_ = align;
  // Recorded before the parent is told, since packing may change Left: a control aligned at Left
  // 40 keeps the key 40 wherever it is then placed.
  packKey_ = bounds_.Left;
  if (parent_ != nullptr) {
    parent_->AlignmentChanged(this);
  }
}

void TControl::Invalidate() {
  // The flag is what makes the cast valid; a control without a widget is repainted through its
  // parent.
  if (windowed_) {
    static_cast<TWinControl*>(this)->Handle()->update();
  } else {
    InvalidateOnParent();
  }
}

void TControl::InvalidateOnParent() const {
  if (parent_ == nullptr || windowed_) {
    return;
  }
  // While the parent has a batch, the rectangle is added to it instead of going to the widget as
  // an update of its own.
  if (parent_->paintBatch_ != nullptr) {
    parent_->paintBatch_->Add(bounds_);
    return;
  }
  parent_->ClientHandle()->update(ToQRect(bounds_));
}

void TGraphicControl::MouseDown(TMouseButton, TShiftState, int, int) {}

void TGraphicControl::MouseUp(TMouseButton, TShiftState, int, int) {}

// Qt's cache frees the control's interface when the stand-in goes.
TGraphicControl::~TGraphicControl() {
  delete accessibleObject_;
}

QObject* TGraphicControl::AccessibleObject() {
  if (accessibleObject_ == nullptr) {
    accessibleObject_ = new StandIn(*this);
  }
  return accessibleObject_;
}

}  // namespace vcl
