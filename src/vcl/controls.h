#pragma once
// Controls and their places. Window-like controls (TWinControl: panels, buttons, forms)
// are Qt widgets stacked in creation order; graphic controls (pictures, labels, the
// speed button) are no widgets: their parent paints them on its own surface in the
// order they were given that parent, and routes mouse presses to them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "vcl/components.h"
#include "vcl/graphics.h"

class QObject;
class QWidget;
class QPainter;
class QRect;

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
class TPaintBatch;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;  // leaves its parent

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);

  TRect BoundsRect() const { return bounds_; }
  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width; }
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

 protected:
  // Hooks for the kinds: called after the value changed.
  virtual void BoundsChanged() {}
  virtual void VisibleChanged() {}
  virtual void EnabledChanged() {}
  virtual void ParentChanged() {}
  // Sets the bounds without asking the parent to re-align (the parent's own packing).
  void PlaceAt(const TRect& bounds);

 private:
  friend class TWinControl;
  // Marks the parent's area under the control, for a control painted on that parent.
  void InvalidateOnParent() const;
  TWinControl* parent_ = nullptr;
  TRect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  TAlign align_ = TAlign::alNone;
  bool windowed_ = false;  // a TWinControl, known also while the control is freed
  int packKey_ = 0;        // Left when it became left-aligned: its place in the packing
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

 private:
  QObject* accessibleObject_ = nullptr;  // owned; freed with the control
};

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  // The widget whose surface shows this control and its graphic children.
  QWidget* Handle() const { return widget_; }
  // The widget of the client area, which holds the children (a form's lies under its
  // menu bar); for other kinds, the widget itself.
  QWidget* ClientHandle() const { return client_; }

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // Tab order among the parent's window-like children, and whether Tab stops here.
  void SetTabOrder(int order);
  int TabOrder() const { return tabOrder_; }
  void SetTabStop(bool tabStop);
  bool TabStop() const { return tabStop_; }
  bool Focused() const;
  void SetFocus();

  // Children in the order they were given this parent (the painting order).
  const std::vector<TControl*>& Controls() const { return controls_; }
  // Packs the left-aligned children left to right from x = 0 and fills the client
  // with the client-aligned ones; hidden children take no room.
  void AlignControls();
  // The client area's size.
  int ClientWidth() const;
  int ClientHeight() const;

  // What assistive technology reads: a name, and a value asked of the program when
  // it reads it and again after the pictures on this control have changed.
  std::string AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(const std::string& name);
  std::function<std::string()> OnGetAccessibleValue;

  // Used by the layer's surface widget.
  void PaintControls(QPainter& painter, const QRect& dirty);
  TGraphicControl* GraphicControlAt(int x, int y) const;

 protected:
  // Kinds that need another widget build it and pass it here before use.
  void SetHandle(QWidget* widget);
  // Kinds whose children live in a widget inside their own name it here after SetHandle.
  void SetClientHandle(QWidget* client) { client_ = client; }
  void BoundsChanged() override;
  void VisibleChanged() override;
  void EnabledChanged() override;
  void ParentChanged() override;

 private:
  friend class TControl;
  friend class TPaintBatch;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // Takes the control into the packing, or out of it, by its alignment; then re-packs.
  void AlignmentChanged(TControl* control);
  void AddToPacking(TControl* control);
  void ApplyTabOrder();
  void StackInCreationOrder();
  void UpdateFocusPolicy();
  // Reports a changed value once the handler that changed the pictures is done.
  void GraphicsChanged();
  void ReportAccessibleValue();
  QWidget* widget_ = nullptr;
  QWidget* client_ = nullptr;
  long creationIndex_;
  TColor color_ = clBtnFace;
  int tabOrder_ = -1;
  bool tabStop_ = false;
  std::vector<TControl*> controls_;
  std::vector<TControl*> packOrder_;  // left-aligned children, by Left when aligned
  std::string accessibleName_;
  std::string accessibleValue_;  // as last reported
  bool accessibleReportQueued_ = false;
  TPaintBatch* paintBatch_ = nullptr;  // gathering the children's invalidated areas
};

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* AOwner);
};

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* AOwner);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  void SetFont(const TFont& font);
  // Runs OnClick through the application's dispatch point.
  void Click();
  TNotifyEvent OnClick;

 private:
  std::string caption_;
};

// A toggle button drawn on its parent's surface. With a GroupIndex and AllowAllUp, each
// left click released over it flips Down; the right button does nothing.
class TSpeedButton : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  void SetFont(const TFont& font);
  void SetGroupIndex(int groupIndex) { groupIndex_ = groupIndex; }
  void SetAllowAllUp(bool allowAllUp) { allowAllUp_ = allowAllUp; }
  bool Down() const { return down_; }
  void SetDown(bool down);

  void Paint(QPainter& painter) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  std::string caption_;
  TFont font_;
  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  bool down_ = false;
  bool pressed_ = false;  // left button held since a press on the button
  void ReleaseGroup();
};

// Text drawn on the parent's surface; its width follows the text.
class TLabel : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  void SetFont(const TFont& font);
  void SetColor(TColor color);

  void Paint(QPainter& painter) override;

 protected:
  void BoundsChanged() override;  // keeps the width of the text

 private:
  void FitToText();
  std::string caption_;
  TFont font_;
  int textWidth_ = -1;  // of caption_ in font_; -1 until measured
  TColor color_ = clBtnFace;
};

// A picture drawn on the parent's surface: at natural size from the top-left and cut
// to the box, or stretched to the box by keeping and dropping whole rows and columns.
class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* AOwner);
  // The picture; changing it resizes an auto-sized image and repaints its rectangle.
  TPicture& Picture() { return picture_; }
  const TPicture& Picture() const { return picture_; }
  void SetPicture(const TPicture& picture) { picture_.Assign(picture); }
  void SetAutoSize(bool autoSize);
  void SetStretch(bool stretch);
  bool AutoSize() const { return autoSize_; }
  bool Stretch() const { return stretch_; }
  // Called once for every press of the left, right or middle button, the second press
  // of a double-click included.
  TMouseEvent OnMouseDown;

  void Paint(QPainter& painter) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  void PictureChanged();
  TPicture picture_;
  bool autoSize_ = false;
  bool stretch_ = false;
};

}  // namespace vcl
