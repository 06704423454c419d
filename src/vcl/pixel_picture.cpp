#include "vcl/pixel_picture.h"

#include <QImage>
#include <memory>

#include "vcl/internal/bitmap_data.h"
#include "vcl/system.h"

namespace vcl {

TPicture PictureOfConstantPixels(int width, int height, std::span<const std::uint32_t> pixels) {
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    throw EInvalidGraphic();
  }
  // The format a decoded 24-bit file is painted in; a QImage over const data never
  // writes to it.
  const QImage image(reinterpret_cast<const uchar*>(pixels.data()), width, height,
                     static_cast<qsizetype>(width) * 4, QImage::Format_RGB32);
  return TPicture(std::make_shared<const BitmapData>(image));
}

}  // namespace vcl
