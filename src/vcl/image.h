#pragma once
// Pictures shown as controls, drawn on the parent's surface.

#include "vcl/controls.h"
#include "vcl/graphics.h"

namespace vcl {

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
