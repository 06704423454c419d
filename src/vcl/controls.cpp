// Places, visibility and enabling common to every control; the parent is told of
// each change that moves its packing.
#include "vcl/controls.h"

#include <QWidget>
#include <algorithm>

#include "vcl/paint_batch.h"
#include "vcl/qt_look.h"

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
  PlaceAt(bounds);
  if (parent_ != nullptr && align_ != TAlign::alNone) {
    parent_->AlignControls();
  }
}

void TControl::SetWidth(int width) {
  SetBounds(bounds_.Left, bounds_.Top, width, bounds_.Height);
}

void TControl::PlaceAt(const TRect& bounds) {
  if (bounds == bounds_) {
    return;
  }
  InvalidateOnParent();
  bounds_ = bounds;
  BoundsChanged();
  InvalidateOnParent();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) {
    return;
  }
  visible_ = visible;
  VisibleChanged();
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
  packKey_ = bounds_.Left;
  if (parent_ != nullptr) {
    parent_->AlignmentChanged(this);
  }
}

void TControl::Invalidate() {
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
  if (parent_->paintBatch_ != nullptr) {
    parent_->paintBatch_->Add(bounds_);
    return;
  }
  parent_->ClientHandle()->update(ToQRect(bounds_));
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

void TGraphicControl::MouseDown(TMouseButton, TShiftState, int, int) {}

void TGraphicControl::MouseUp(TMouseButton, TShiftState, int, int) {}

}  // namespace vcl
