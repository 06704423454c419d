#pragma once
// The digit panel as it should look, drawn here by hand from places, pictures and the
// painting order, and the panel as the program drew it, read back from its widget.

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <array>
#include <vector>

#include "artwork/expected_artwork.h"
#include "vcl/internal/bitmap_data.h"
#include "vcl/win_control.h"

namespace expected {

// One picture on the panel: at natural size from the box's top-left and cut to the box,
// or stretched to the box keeping whole source rows and columns (destination row y
// shows source row y * source height / box height; columns likewise).
struct Placed {
  QImage picture;
  QRect box;
  bool stretch = false;
};

// The 190 x 43 black panel with the pictures painted in the given order, later over
// earlier. An empty picture paints nothing.
inline QImage Panel(const std::vector<Placed>& inPaintingOrder) {
  QImage panel(190, 43, QImage::Format_RGB32);
  panel.fill(qRgb(0, 0, 0));
  for (const Placed& p : inPaintingOrder) {
    const int width = p.picture.width();
    const int height = p.picture.height();
    for (int y = 0; y < p.box.height(); ++y) {
      for (int x = 0; x < p.box.width(); ++x) {
        const int sx = p.stretch ? x * width / p.box.width() : x;
        const int sy = p.stretch ? y * height / p.box.height() : y;
        const QPoint at = p.box.topLeft() + QPoint(x, y);
        if (sx < width && sy < height && panel.rect().contains(at)) {
          panel.setPixel(at, p.picture.pixel(sx, sy));
        }
      }
    }
  }
  return panel;
}

// Left edges of Image2, h1, h0, imCol1, m1, m0, imCol2, s1, s0 and imDot on the panel.
using Places = std::array<int, 10>;
inline constexpr Places kBuiltInPlaces = {0, 6, 26, 46, 56, 76, 96, 106, 126, 146};

// The digit pictures of h1, h0, m1, m0, s1, s0, l1 and l0.
using DigitPictures = std::array<QImage, 8>;

inline DigitPictures BuiltInDigits(const std::array<int, 8>& values) {
  DigitPictures pictures;
  for (std::size_t i = 0; i < values.size(); ++i) {
    pictures[i] = Digit(values[i]);
  }
  return pictures;
}

// The panel for these places and pictures: each packed component as wide as the gap to
// the next one (the point as its picture), s0 stretched into 20 x 43, l1 and l0 stretched
// into 19 x 35 at 150, 8 and 167, 8, all in the panel's painting order (l1, imCol2, s1,
// m0, m1, h0, imCol1, l0, s0, h1, imDot, Image2). Clock mode leaves out l1, l0 and the point.
inline QImage Strip(const Places& at, const DigitPictures& d, bool clockMode = false,
                    const QImage& colon = Colon(), const QImage& point = Point()) {
  auto packed = [&at](std::size_t i, int width) { return QRect(at[i], 0, width, 43); };
  auto box = [&at, &packed](std::size_t i) { return packed(i, at[i + 1] - at[i]); };
  std::vector<Placed> painted;
  if (!clockMode) {
    painted.push_back({d[6], {150, 8, 19, 35}, true});
  }
  painted.push_back({colon, box(6)});
  painted.push_back({d[4], box(7)});
  painted.push_back({d[3], box(5)});
  painted.push_back({d[2], box(4)});
  painted.push_back({d[1], box(2)});
  painted.push_back({colon, box(3)});
  if (!clockMode) {
    painted.push_back({d[7], {167, 8, 19, 35}, true});
  }
  painted.push_back({d[5], box(8), true});
  painted.push_back({d[0], box(1)});
  if (!clockMode) {
    painted.push_back({point, packed(9, point.width())});
  }
  painted.push_back({Spacer(), box(0)});
  return Panel(painted);
}

}  // namespace expected

// The panel's pixels as its widget paints them now.
inline QImage Grab(const vcl::TWinControl& panel) {
  return panel.Handle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels a picture shows, or a null image for an empty picture.
inline QImage PixelsOf(const vcl::TPicture& picture) {
  if (picture.Data() == nullptr) {
    return {};
  }
  return picture.Data()->Image().convertToFormat(QImage::Format_RGB32);
}
