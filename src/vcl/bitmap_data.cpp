// The decoded pixels of a picture and the sizes they were stretched to.
#include "vcl/internal/bitmap_data.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace vcl {

// The format the screen paints without converting again; alpha kept where there is any.
QImage ToPaintFormat(const QImage& image) {
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
}

QImage BitmapData::ScaledTo(int width, int height) const {
  for (const Scaled& scaled : scaled_) {
    if (scaled.width == width && scaled.height == height && !scaled.image.isNull()) {
      return scaled.image;
    }
  }
  Scaled& made = scaled_[nextScaled_];
  nextScaled_ = (nextScaled_ + 1) % scaled_.size();
  made = {width, height, StretchNearest(image_, width, height)};
  return made.image;
}

QImage StretchNearest(const QImage& source, int width, int height) {
  if (width <= 0 || height <= 0 || source.isNull()) {
    return {};
  }
  // Whole 32-bit pixels are copied; a picture already in that format is not converted.
  const QImage from = ToPaintFormat(source);
  QImage to(width, height, from.format());
  if (to.isNull()) {
    return {};
  }
  // Columns worked out once for all rows; a row that reads the same source row as the
  // one above it (in an icon made two or four times larger, all but the first of each
  // run) is a copy of that one.
  std::vector<int> sourceX(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) {
    sourceX[static_cast<std::size_t>(x)] = static_cast<int>(std::int64_t{x} * from.width() / width);
  }
  const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
  int previousY = -1;
  for (int y = 0; y < height; ++y) {
    const int sourceY = static_cast<int>(std::int64_t{y} * from.height() / height);
    auto* row = reinterpret_cast<QRgb*>(to.scanLine(y));
    if (sourceY == previousY) {
      std::memcpy(row, to.constScanLine(y - 1), rowBytes);
      continue;
    }
    previousY = sourceY;
    const auto* sourceRow = reinterpret_cast<const QRgb*>(from.constScanLine(sourceY));
    for (int x = 0; x < width; ++x) {
      row[x] = sourceRow[sourceX[static_cast<std::size_t>(x)]];
    }
  }
  return to;
}

}  // namespace vcl
