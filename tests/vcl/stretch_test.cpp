/*
 * Checks nearest-pixel scaling with sources whose colours spell out their own coordinates, so a
 * scaled picture can be read back as lists of source columns and rows. Numbered makes such a
 * source, ColumnsShown and RowsShown decode the result, and Range gives an unbroken run to compare
 * with. The source index expected for a target index is index * source length / target length,
 * rounded down. The last test asks BitmapData for scaled pictures and compares them with a direct
 * StretchNearest of the same image.
 */
#include <gtest/gtest.h>

#include <vector>

#include "vcl/internal/bitmap_data.h"

namespace {

// A source whose pixel at (x, y) holds x in red and y in green.
QImage Numbered(int width, int height) {
  // Each coordinate has one 8-bit channel, so numbers repeat once a side exceeds 256 pixels. RGB32
  // has no alpha, which is why the transparency test builds its own source.
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.setPixel(x, y, qRgb(x, y, 0));
    }
  }
  return image;
}

// Reads the source columns back from the red channel along row 0, so a non-empty image needs at
// least one row.
std::vector<int> ColumnsShown(const QImage& image) {
  std::vector<int> columns;
  for (int x = 0; x < image.width(); ++x) {
    columns.push_back(qRed(image.pixel(x, 0)));
  }
  return columns;
}

std::vector<int> RowsShown(const QImage& image) {
  std::vector<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    rows.push_back(qGreen(image.pixel(0, y)));
  }
  return rows;
}

// Half-open: Range(0, 3) gives 0, 1, 2, and a from that is not below to gives an empty list.
std::vector<int> Range(int from, int to) {
  std::vector<int> values;
  for (int v = from; v < to; ++v) {
    values.push_back(v);
  }
  return values;
}

TEST(StretchNearest, DigitIntoTheSecondsUnitsLosesTheLastRow) {
  const QImage scaled = vcl::StretchNearest(Numbered(20, 44), 20, 43);
  ASSERT_EQ(scaled.size(), QSize(20, 43));
  EXPECT_EQ(ColumnsShown(scaled), Range(0, 20));
  // The last target row, 42, shows 42 * 44 / 43 = 42 after rounding down, so source row 43 is not
  // reached.
  EXPECT_EQ(RowsShown(scaled), Range(0, 43));
}

TEST(StretchNearest, DigitIntoTheHundredthsDropsOneColumnAndNineRows) {
  const QImage scaled = vcl::StretchNearest(Numbered(20, 44), 19, 35);
  ASSERT_EQ(scaled.size(), QSize(19, 35));
  EXPECT_EQ(ColumnsShown(scaled), Range(0, 19));
  // Row 3 shows 3 * 44 / 35 = 3 but row 4 shows 5, so source row 4 drops out; the last row, 34,
  // shows 42.
  EXPECT_EQ(RowsShown(scaled), (std::vector<int>{0,  1,  2,  3,  5,  6,  7,  8,  10, 11, 12, 13,
                                                 15, 16, 17, 18, 20, 21, 22, 23, 25, 26, 27, 28,
                                                 30, 31, 32, 33, 35, 36, 37, 38, 40, 41, 42}));
  // Every pixel, not only the first row and column, comes from its own row and column.
  EXPECT_EQ(scaled.pixel(18, 34), qRgb(18, 42, 0));
}

TEST(StretchNearest, WideningRepeatsColumns) {
  const QImage scaled = vcl::StretchNearest(Numbered(2, 1), 5, 2);
  // Column 2 shows 2 * 2 / 5 = 0 and column 3 shows 3 * 2 / 5 = 1, so the left source column gets
  // the extra copy.
  EXPECT_EQ(ColumnsShown(scaled), (std::vector<int>{0, 0, 0, 1, 1}));
  EXPECT_EQ(RowsShown(scaled), (std::vector<int>{0, 0}));
}

TEST(StretchNearest, EveryPixelComesFromItsNearestSourcePixel) {
  struct Case {
    QSize from, to;
  };
  for (const Case& c : {Case{{32, 32}, {64, 64}}, Case{{32, 32}, {128, 128}},
                        Case{{20, 44}, {19, 35}}, Case{{3, 3}, {7, 8}}, Case{{5, 4}, {2, 9}}}) {
    SCOPED_TRACE(testing::Message() << c.from.width() << "x" << c.from.height() << " to "
                                    << c.to.width() << "x" << c.to.height());
    const QImage source = Numbered(c.from.width(), c.from.height());
    const QImage scaled = vcl::StretchNearest(source, c.to.width(), c.to.height());
    // Fatal on a wrong size, because the loops below would otherwise read outside the picture.
    ASSERT_EQ(scaled.size(), c.to);
    // Counted instead of expected pixel by pixel, so a broken mapping gives one failure per case
    // and not thousands.
    int wrong = 0;
    for (int y = 0; y < c.to.height(); ++y) {
      for (int x = 0; x < c.to.width(); ++x) {
        const int sx = x * c.from.width() / c.to.width();
        const int sy = y * c.from.height() / c.to.height();
        wrong += scaled.pixel(x, y) != source.pixel(sx, sy) ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(StretchNearest, NothingToShow) {
  // A zero or negative side, or a null source, gives a null image.
  EXPECT_TRUE(vcl::StretchNearest(Numbered(20, 44), 0, 35).isNull());
  EXPECT_TRUE(vcl::StretchNearest(Numbered(20, 44), 19, 0).isNull());
  EXPECT_TRUE(vcl::StretchNearest(Numbered(20, 44), -1, 35).isNull());
  EXPECT_TRUE(vcl::StretchNearest(QImage(), 19, 35).isNull());
}

TEST(StretchNearest, KeepsTransparency) {
  QImage source(2, 2, QImage::Format_ARGB32_Premultiplied);
  source.fill(Qt::transparent);
  const QImage scaled = vcl::StretchNearest(source, 3, 3);
  EXPECT_TRUE(scaled.hasAlphaChannel());
  EXPECT_EQ(qAlpha(scaled.pixel(2, 2)), 0);
}

// The digits share one picture between boxes of two sizes; each size is scaled once
// and stays right however the requests for the sizes interleave.
TEST(ScaledTo, KeepsEachSizeScaledOnce) {
  const vcl::BitmapData data(Numbered(20, 44));
  // QImage::cacheKey identifies the image's contents, so an equal key on a later request means the
  // stored picture came back and was not scaled again.
  const qint64 seconds = data.ScaledTo(20, 43).cacheKey();
  const qint64 hundredths = data.ScaledTo(19, 35).cacheKey();
  EXPECT_EQ(data.ScaledTo(20, 43).cacheKey(), seconds);
  EXPECT_EQ(data.ScaledTo(19, 35).cacheKey(), hundredths);
  // Three other sizes come before 20 x 43 is asked for again. Here the size and rows are checked,
  // not the key, so the test does not demand that earlier sizes are still stored.
  for (const QSize size : {QSize(5, 5), QSize(6, 6), QSize(7, 7), QSize(20, 43)}) {
    const QImage scaled = data.ScaledTo(size.width(), size.height());
    EXPECT_EQ(scaled.size(), size);
    EXPECT_EQ(RowsShown(scaled),
              RowsShown(vcl::StretchNearest(data.Image(), size.width(), size.height())));
  }
  EXPECT_TRUE(data.ScaledTo(0, 35).isNull());
}

}  // namespace
