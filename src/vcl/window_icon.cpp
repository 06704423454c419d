#include "vcl/internal/window_icon.h"

#include <QPixmap>

#include "vcl/internal/bitmap_data.h"

namespace vcl {

QIcon WindowIcon(const QImage& image) {
  QIcon icon(QPixmap::fromImage(image));
  for (const int factor : {2, 4}) {
    icon.addPixmap(
        QPixmap::fromImage(StretchNearest(image, image.width() * factor, image.height() * factor)));
  }
  return icon;
}

}  // namespace vcl
