#pragma once
// Window-like controls: each is a Qt widget, stacked among its siblings in creation
// order, with a colour, a tab order and the graphic children it paints on its surface.
// A panel is a plain one. It does not decide how a kind of control looks or reacts.

#include <functional>
#include <string>
#include <vector>

#include "vcl/controls.h"

class QWidget;
class QRect;

namespace vcl {

class TPaintBatch;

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
  void SetTabStop(bool tabStop);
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
  // Where the value's character at an index lies, in client coordinates; an empty
  // rectangle for an index outside the value.
  std::function<TRect(int index)> OnGetAccessibleCharacterBounds;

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
  friend void TellReaderText(TControl& control);
  // Hides the widgets of the window-like children that others cover, so that neither
  // the keyboard nor a screen reader reaches them, and moves the focus out from under
  // a cover and back when it goes.
  void UpdateCovering();
  void ShowWidget();
  QWidget* widget_ = nullptr;
  QWidget* client_ = nullptr;
  long creationIndex_;
  TColor color_ = clBtnFace;
  int tabOrder_ = -1;
  bool tabStop_ = false;
  std::vector<TControl*> controls_;
  std::vector<TControl*> packOrder_;  // left-aligned children, by Left when aligned
  std::string accessibleName_;
  std::string accessibleValue_;  // as last told
  bool accessibleReportQueued_ = false;
  TPaintBatch* paintBatch_ = nullptr;  // gathering the children's invalidated areas
};

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* AOwner);
};

}  // namespace vcl
