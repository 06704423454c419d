#pragma once
// Inside the layer only: the decoded pixels behind a TPicture, and the scaling that
// stretched pictures use.

#include <QImage>

namespace vcl {

// Decoded once at load, in a format that paints without conversion; shared by every
// copy of the picture.
class BitmapData {
 public:
  explicit BitmapData(QImage image) : image_(std::move(image)) {}
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

// Scales by keeping and dropping whole rows and columns, with no blending: destination
// column x shows source column x * source width / width (integer division), and the
// same for rows.
QImage StretchNearest(const QImage& source, int width, int height);

}  // namespace vcl
