#include "vcl/icon.h"

#include <QImage>

#include "vcl/internal/bitmap_data.h"
#include "vcl/system.h"

namespace vcl {

TPicture IconPicture(std::span<const std::uint32_t> argb, int size) {
  // Opaque or fully transparent pixels read the same premultiplied: the format paints
  // without conversion.
  const QImage image(reinterpret_cast<const uchar*>(argb.data()), size, size,
                     static_cast<qsizetype>(size * sizeof(std::uint32_t)),
                     QImage::Format_ARGB32_Premultiplied);
  return TPicture(std::make_shared<const BitmapData>(image));
}

}  // namespace vcl
