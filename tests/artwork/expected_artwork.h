#pragma once
// The built-in pictures as the artwork tables describe them, made here from the tables'
// own wording so that the tests do not repeat the program's data. Pictures are QImages
// in RGB32; nothing here reads the program's artwork.

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

namespace expected {

inline const QRgb kBackground = qRgb(0, 0, 0);
inline const QRgb kLit = qRgb(0, 255, 0);
inline const QRgb kUnlit = qRgb(0, 64, 64);

struct Segment {
  char name;
  int pixels;        // the count the table gives
  const char* rows;  // "y <rows>: x <columns>; ..." as the table writes it
};

inline const std::array<Segment, 7> kSegments = {{
    {'a', 32, "y 3: x 3-16; y 4: x 5-14; y 5: x 6-13"},
    {'b', 42, "y 5: x 16; y 6: x 15-16; y 7-18: x 14-16; y 19: x 15-16; y 20: x 16"},
    {'c', 36, "y 24: x 16; y 25: x 15-16; y 26-35: x 14-16; y 36: x 15-16; y 37: x 16"},
    {'d', 32, "y 37: x 6-13; y 38: x 5-14; y 39: x 3-16"},
    {'e', 36, "y 24: x 3; y 25: x 3-4; y 26-35: x 3-5; y 36: x 3-4; y 37: x 3"},
    {'f', 42, "y 5: x 3; y 6: x 3-4; y 7-18: x 3-5; y 19: x 3-4; y 20: x 3"},
    {'g', 34, "y 21: x 5-14; y 22: x 3-16; y 23: x 5-14"},
}};

inline const std::array<const char*, 10> kLitSegments = {
    "a b c d e f", "b c",         "a b d e g", "a b c d g",     "b c f g",
    "a c d f g",   "a c d e f g", "a b c",     "a b c d e f g", "a b c d f g"};

struct Range {
  int first = 0, last = 0;
};

// "y 7-18" or "x 16": an axis letter and one number or an inclusive range.
inline Range ReadRange(const std::string& text, char axis) {
  Range range;
  char name = 0;
  const int read = std::sscanf(text.c_str(), " %c %d-%d", &name, &range.first, &range.last);
  if (name != axis || read < 2) {
    throw std::invalid_argument("unreadable range: " + text);
  }
  if (read == 2) {
    range.last = range.first;
  }
  return range;
}

// Paints "y 3: x 3-16; y 7-18: x 14-16"-style runs; returns how many pixels it painted.
inline int PaintRuns(QImage& image, const std::string& runs, QRgb colour) {
  int painted = 0;
  std::stringstream items(runs);
  std::string item;
  while (std::getline(items, item, ';')) {
    const std::size_t colon = item.find(':');
    const Range rows = ReadRange(item.substr(0, colon), 'y');
    const Range columns = ReadRange(item.substr(colon + 1), 'x');
    for (int y = rows.first; y <= rows.last; ++y) {
      for (int x = columns.first; x <= columns.last; ++x) {
        image.setPixel(x, y, colour);
        ++painted;
      }
    }
  }
  return painted;
}

inline QImage BlankCell(int width) {
  QImage image(width, 44, QImage::Format_RGB32);
  image.fill(kBackground);
  return image;
}

inline QImage Digit(int digit) {
  QImage image = BlankCell(20);
  const std::string lit = kLitSegments[digit];
  for (const Segment& segment : kSegments) {
    const bool on = lit.find(segment.name) != std::string::npos;
    PaintRuns(image, segment.rows, on ? kLit : kUnlit);
  }
  return image;
}

inline QImage Colon() {
  QImage image = BlankCell(10);
  PaintRuns(image, "y 18-19: x 4-5; y 25-26: x 4-5", kLit);
  return image;
}

inline QImage Point() {
  QImage image = BlankCell(6);
  PaintRuns(image, "y 38-39: x 2-3", kLit);
  return image;
}

inline QImage Spacer() {
  return BlankCell(6);
}

}  // namespace expected

// Pixel for pixel, reporting the first difference.
inline void ExpectSameImage(const QImage& actual, const QImage& wanted) {
  ASSERT_EQ(actual.size(), wanted.size());
  for (int y = 0; y < wanted.height(); ++y) {
    for (int x = 0; x < wanted.width(); ++x) {
      ASSERT_EQ(actual.pixel(x, y), wanted.pixel(x, y))
          << "first difference at x " << x << ", y " << y;
    }
  }
}
