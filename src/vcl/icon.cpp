#include "vcl/icon.h"

#include <QByteArray>
#include <QImage>

#include "vcl/internal/bitmap_data.h"
#include "vcl/system.h"

namespace vcl {

TPicture LoadIconPicture(std::span<const std::uint8_t> iconFile) {
  const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(iconFile.data()),
                                             static_cast<qsizetype>(iconFile.size()));
  QImage image = QImage::fromData(bytes, "ICO");
  if (image.isNull()) {
    throw EInvalidGraphic();
  }
  return TPicture(std::make_shared<const BitmapData>(
      image.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
}

}  // namespace vcl
