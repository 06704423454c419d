#pragma once
// Inside the layer only: a window's icon set from one picture, the picture itself and
// its enlargements by 2 and 4 with every pixel a whole block, so that a taskbar which
// wants a larger icon (a high-DPI one) finds it sharp instead of scaling it blurred.

#include <QIcon>
#include <QImage>

namespace vcl {

QIcon WindowIcon(const QImage& image);

}  // namespace vcl
