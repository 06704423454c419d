// The built-in pictures as file bytes: the headers field by field, then every pixel
// against the drawings of expected_artwork.h.
#include "artwork/artwork.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <vector>

#include "artwork/expected_artwork.h"

namespace {

using artwork::Artwork;
using artwork::BuiltInBitmap;

std::uint32_t Field(const std::vector<std::uint8_t>& bytes, std::size_t offset, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | bytes.at(offset + static_cast<std::size_t>(i));
  }
  return value;
}

// Reads a 24-bit bottom-up file by the fields at their fixed places.
QImage Decode(const std::vector<std::uint8_t>& bytes) {
  const int width = static_cast<int>(Field(bytes, 18, 4));
  const int height = static_cast<int>(Field(bytes, 22, 4));
  const std::size_t rowSize = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    const std::size_t row = 54 + rowSize * static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::size_t at = row + 3 * static_cast<std::size_t>(x);
      image.setPixel(x, y, qRgb(bytes.at(at + 2), bytes.at(at + 1), bytes.at(at)));
    }
  }
  return image;
}

struct Picture {
  const char* name;
  Artwork artwork;
  std::uint32_t width;
  std::uint32_t fileSize;
  QImage cell;
};

std::vector<Picture> AllPictures() {
  std::vector<Picture> all;
  for (int d = 0; d <= 9; ++d) {
    all.push_back({"digit", static_cast<Artwork>(d), 20, 2694, expected::Digit(d)});
  }
  all.push_back({"colon", Artwork::Colon, 10, 1462, expected::Colon()});
  all.push_back({"point", Artwork::DecimalPoint, 6, 934, expected::Point()});
  all.push_back({"spacer", Artwork::Spacer, 6, 934, expected::Spacer()});
  return all;
}

TEST(BuiltInArtwork, HeadersAreThoseOfA24BitWindowsBitmap) {
  for (const Picture& p : AllPictures()) {
    SCOPED_TRACE(testing::Message() << p.name << " " << static_cast<int>(p.artwork));
    const std::vector<std::uint8_t>& bytes = BuiltInBitmap(p.artwork);
    ASSERT_EQ(bytes.size(), p.fileSize);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(Field(bytes, 2, 4), p.fileSize);  // file size
    EXPECT_EQ(Field(bytes, 6, 4), 0u);          // reserved
    EXPECT_EQ(Field(bytes, 10, 4), 54u);        // pixel data offset
    EXPECT_EQ(Field(bytes, 14, 4), 40u);        // information header length
    EXPECT_EQ(Field(bytes, 18, 4), p.width);
    EXPECT_EQ(Field(bytes, 22, 4), 44u);  // positive: bottom row first
    EXPECT_EQ(Field(bytes, 26, 2), 1u);   // planes
    EXPECT_EQ(Field(bytes, 28, 2), 24u);  // bits per pixel
    EXPECT_EQ(Field(bytes, 30, 4), 0u);   // no compression
    EXPECT_EQ(Field(bytes, 38, 4), 3780u);
    EXPECT_EQ(Field(bytes, 42, 4), 3780u);
    EXPECT_EQ(Field(bytes, 46, 4), 0u);  // no colour table
  }
}

TEST(BuiltInArtwork, EveryPixelIsTheDrawnOne) {
  for (const Picture& p : AllPictures()) {
    SCOPED_TRACE(testing::Message() << p.name << " " << static_cast<int>(p.artwork));
    ExpectSameImage(Decode(BuiltInBitmap(p.artwork)), p.cell);
  }
}

TEST(BuiltInArtwork, RowPaddingIsZero) {
  // The colon's 30 bytes of pixels per row are padded to 32.
  const std::vector<std::uint8_t>& colon = BuiltInBitmap(Artwork::Colon);
  for (std::size_t row = 0; row < 44; ++row) {
    EXPECT_EQ(colon[54 + row * 32 + 30], 0);
    EXPECT_EQ(colon[54 + row * 32 + 31], 0);
  }
}

// Guards the drawings: the seven segments hold 32, 42, 36, 32, 36, 42 and 34 pixels
// (254 in all), so every digit draws 254 segment pixels, lit or unlit, and the eight
// lights them all.
TEST(BuiltInArtwork, EveryDigitDrawsEverySegmentPixel) {
  for (int d = 0; d <= 9; ++d) {
    const QImage digit = Decode(BuiltInBitmap(static_cast<Artwork>(d)));
    int lit = 0;
    int unlit = 0;
    for (int y = 0; y < expected::kCellHeight; ++y) {
      for (int x = 0; x < expected::kDigitWidth; ++x) {
        lit += digit.pixel(x, y) == expected::kLit ? 1 : 0;
        unlit += digit.pixel(x, y) == expected::kUnlit ? 1 : 0;
      }
    }
    EXPECT_EQ(lit + unlit, 254) << d;
    if (d == 8) {
      EXPECT_EQ(lit, 254);
    }
  }
}

TEST(BuiltInArtwork, DigitBordersAreBackground) {
  for (int d = 0; d <= 9; ++d) {
    const QImage digit = Decode(BuiltInBitmap(static_cast<Artwork>(d)));
    for (int y = 0; y < 44; ++y) {
      for (int x = 0; x < 20; ++x) {
        const bool border = y <= 2 || y >= 40 || x <= 2 || x >= 17;
        if (border) {
          ASSERT_EQ(digit.pixel(x, y), expected::kBackground) << d << " at " << x << ", " << y;
        }
      }
    }
  }
}

}  // namespace
