#pragma once
// The widget of a panel or of a form's client area. It fills itself with its control's
// colour, paints the control's graphic children on it and hands them the mouse presses
// and releases that land on them. Window-like children are widgets of their own on top
// of it; it does not lay anything out.

#include <QPointer>
#include <QWidget>

#include "vcl/graphics.h"
#include "vcl/system.h"

namespace vcl {

class TGraphicControl;
class TWinControl;

class Surface : public QWidget {
  Q_OBJECT

 public:
  explicit Surface(TWinControl& owner, QWidget* parent = nullptr);
  TWinControl& Owner() const { return owner_; }
  // The graphic control framed as the keyboard's place (vcl/mark.h); nullptr for none.
  TGraphicControl* Mark() const;
  void SetMark(TGraphicControl* control, TColor color);
  // The focused widget that a covering control hid, to get the focus back.
  QPointer<QWidget> focusBeforeCover;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Press(QMouseEvent* event, TShiftState extra);
  bool Holds(const TGraphicControl* control) const;
  TWinControl& owner_;
  void InvalidateMark();
  TGraphicControl* captured_ = nullptr;  // got the press; gets the release
  TGraphicControl* mark_ = nullptr;
  TColor markColor_ = clBlack;
};

}  // namespace vcl
