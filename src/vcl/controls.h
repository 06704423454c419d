#pragma once
// Controls and their places. Window-like controls (TWinControl, vcl/win_control.h) are
// Qt widgets stacked in creation order; graphic controls (pictures, labels, the speed
// button) are no widgets: their parent paints them on its own surface in the order they
// were given that parent, and routes mouse presses to them.

#include "vcl/components.h"
#include "vcl/graphics.h"
#include "vcl/system.h"

class QObject;
class QPainter;

namespace vcl {

enum class TAlign { alNone, alLeft, alClient };

struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

class TWinControl;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;  // leaves its parent

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);

  TRect BoundsRect() const {
    SettleSize();
    return bounds_;
  }
  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const {
    SettleSize();
    return bounds_.Width;
  }
  int Height() const { return bounds_.Height; }
  void SetBounds(int left, int top, int width, int height);
  void SetWidth(int width);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  // Marks the control's rectangle for repainting.
  void Invalidate();
  // Whether a shown window-like sibling stacked above the control lies over all of it
  // (every window-like sibling lies above a graphic control).
  bool Covered() const;

 protected:
  // Hooks for the kinds: called after the value changed.
  virtual void BoundsChanged() {}
  virtual void VisibleChanged() {}
  virtual void EnabledChanged() {}
  virtual void ParentChanged() {}
  // Sets the bounds without asking the parent to re-align (the parent's own packing).
  void PlaceAt(const TRect& bounds);
  // For a kind whose width follows its content: FitSize runs when the width is next
  // read (a paint, a hit test, a query), not now, so that a control nobody shows or
  // asks about yet costs nothing (a hidden view's text is never measured at start).
  void DeferFitSize() { fitPending_ = true; }
  virtual void FitSize() {}

 private:
  friend class TWinControl;
  // Marks the parent's area under the control, for a control painted on that parent.
  void InvalidateOnParent() const;
  // Reading a size is logically const; working out a deferred one is not.
  void SettleSize() const {
    if (fitPending_) {
      const_cast<TControl*>(this)->FitPendingSize();
    }
  }
  void FitPendingSize();
  TWinControl* parent_ = nullptr;
  TRect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  TAlign align_ = TAlign::alNone;
  bool windowed_ = false;    // a TWinControl, known also while the control is freed
  bool fitPending_ = false;  // FitSize deferred until the width is read
  int packKey_ = 0;          // Left when it became left-aligned: its place in the packing
};

class TGraphicControl : public TControl {
 public:
  using TControl::TControl;
  ~TGraphicControl() override;
  // Draws the control with the painter's origin at the parent's top-left.
  virtual void Paint(QPainter& painter) = 0;
  // Mouse input routed by the parent; x, y relative to the control.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  // Inside the layer: what stands for the control in assistive technology (it has no
  // widget of its own), made when first asked for.
  QObject* AccessibleObject();
  QObject* ExistingAccessibleObject() const { return accessibleObject_; }

 private:
  QObject* accessibleObject_ = nullptr;  // owned; freed with the control
};

}  // namespace vcl
