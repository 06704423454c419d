// Pictures drawn on their parent's surface, at natural size or stretched to the box.
#include "vcl/image.h"

#include <QPainter>

#include "vcl/internal/bitmap_data.h"
#include "vcl/internal/dispatch.h"

namespace vcl {
namespace {

// A shown left-aligned image takes its place and height from the packing, so a picture
// of its width changes nothing there. Setting the picture's height anyway would make
// every digit change re-pack the strip and repaint the digit three times over.
bool KeepsPackedPlace(const TImage& image) {
  return image.Align() == TAlign::alLeft && image.Parent() != nullptr && image.Visible() &&
         image.Picture().Width() == image.Width();
}

}  // namespace

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner) {
  picture_.OnChange = [this] { PictureChanged(); };
}

void TImage::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) {
    return;
  }
  autoSize_ = autoSize;
  if (autoSize_ && !picture_.Empty()) {
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  }
}

void TImage::SetStretch(bool stretch) {
  if (stretch == stretch_) {
    return;
  }
  stretch_ = stretch;
  Invalidate();
}

void TImage::PictureChanged() {
  // A picture with no pixels leaves the size alone; a left-aligned image then gets the
  // parent's height back from the packing.
  if (autoSize_ && !picture_.Empty() && !KeepsPackedPlace(*this)) {
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  }
  Invalidate();
}

void TImage::Paint(QPainter& painter) {
  const BitmapData* data = picture_.Data();
  if (data == nullptr) {
    return;
  }
  const QImage& image = data->Image();
  if (stretch_ && image.size() != QSize(Width(), Height())) {
    painter.drawImage(Left(), Top(), data->ScaledTo(Width(), Height()));
  } else {
    painter.drawImage(QPoint(Left(), Top()), image, QRect(0, 0, Width(), Height()));
  }
}

void TImage::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  DispatchEvent(OnMouseDown, static_cast<TObject*>(this), button, shift, x, y);
}

}  // namespace vcl
