#pragma once
// The decoded pixels behind a TPicture, and the scaling that stretched pictures use.

#include <QImage>
#include <array>
#include <cstddef>
#include <utility>

namespace vcl {

// Decoded once at load, in a format that paints without conversion; shared by every
// copy of the picture.
class BitmapData {
 public:
  explicit BitmapData(QImage image) : image_(std::move(image)) {}
  const QImage& Image() const { return image_; }
  // The pixels stretched to a size, made at the first request for it and kept with
  // them: a picture shown in several stretched images (a digit) is scaled once per
  // box, not at every paint after a change of picture. The image returned shares the
  // kept pixels (QImage is implicitly shared), so returning it copies none.
  QImage ScaledTo(int width, int height) const;

 private:
  struct Scaled {
    int width = 0;
    int height = 0;
    QImage image;
  };
  QImage image_;
  // A few boxes; a further size replaces the one asked for longest ago.
  mutable std::array<Scaled, 3> scaled_;
  mutable std::size_t nextScaled_ = 0;
};

// The format the screen paints without converting again; alpha kept where there is any.
QImage ToPaintFormat(const QImage& image);

// Scales by keeping and dropping whole rows and columns, with no blending: destination
// column x shows source column x * source width / width (integer division), and the
// same for rows.
QImage StretchNearest(const QImage& source, int width, int height);

}  // namespace vcl
