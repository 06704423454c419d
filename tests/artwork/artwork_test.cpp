// The built-in pictures: every pixel against the drawings of expected_artwork.h, and
// the picture made from them against the one a bitmap file of the same pixels loads
// into.
#include "artwork/artwork.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <vector>

#include "artwork/expected_artwork.h"
#include "support/bitmap_writer.h"
#include "vcl/internal/bitmap_data.h"
#include "vcl/pixel_picture.h"

namespace {

using artwork::Artwork;
using artwork::BuiltInPixels;

// The pixels as an image, read through nothing but their own layout.
QImage ImageOf(Artwork artwork) {
  const artwork::ArtworkPixels art = BuiltInPixels(artwork);
  QImage image(art.width, art.height, QImage::Format_RGB32);
  for (int y = 0; y < art.height; ++y) {
    for (int x = 0; x < art.width; ++x) {
      image.setPixel(x, y, art.pixels[static_cast<std::size_t>(y * art.width + x)]);
    }
  }
  return image;
}

struct Picture {
  const char* name;
  Artwork artwork;
  int width;
  QImage cell;
};

std::vector<Picture> AllPictures() {
  std::vector<Picture> all;
  for (int d = 0; d <= 9; ++d) {
    all.push_back({"digit", static_cast<Artwork>(d), 20, expected::Digit(d)});
  }
  all.push_back({"colon", Artwork::Colon, 10, expected::Colon()});
  all.push_back({"point", Artwork::DecimalPoint, 6, expected::Point()});
  all.push_back({"spacer", Artwork::Spacer, 6, expected::Spacer()});
  return all;
}

TEST(BuiltInArtwork, EveryPixelIsTheDrawnOne) {
  for (const Picture& p : AllPictures()) {
    SCOPED_TRACE(testing::Message() << p.name << " " << static_cast<int>(p.artwork));
    const artwork::ArtworkPixels art = BuiltInPixels(p.artwork);
    EXPECT_EQ(art.width, p.width);
    EXPECT_EQ(art.height, 44);
    ASSERT_EQ(art.pixels.size(), static_cast<std::size_t>(p.width * 44));
    for (const std::uint32_t pixel : art.pixels) {
      ASSERT_EQ(pixel >> 24, 0xFFu) << "every pixel is opaque";
    }
    ExpectSameImage(ImageOf(p.artwork), p.cell);
  }
}

// The skin files' path (header checks, Qt's decoder, the paint format) and the built-in
// pictures' direct path give the same image, format included, so a built-in picture
// paints exactly as the same picture loaded from a file.
TEST(BuiltInArtwork, PaintsAsABitmapFileOfTheSamePixels) {
  for (const Picture& p : AllPictures()) {
    SCOPED_TRACE(testing::Message() << p.name << " " << static_cast<int>(p.artwork));
    const artwork::ArtworkPixels art = BuiltInPixels(p.artwork);
    const vcl::TPicture direct = vcl::PictureOfConstantPixels(art.width, art.height, art.pixels);
    bitmap_writer::Bitmap file;
    file.width = art.width;
    file.height = art.height;
    file.pixel = [&](int x, int y) {
      return art.pixels[static_cast<std::size_t>(y * art.width + x)] & 0xFFFFFFu;
    };
    vcl::TPicture loaded;
    loaded.LoadFromBytes(bitmap_writer::Write(file));
    const QImage& directImage = direct.Data()->Image();
    const QImage& loadedImage = loaded.Data()->Image();
    EXPECT_EQ(directImage.format(), loadedImage.format());
    ExpectSameImage(directImage, loadedImage);
  }
}

// Guards the drawings: the seven segments hold 32, 42, 36, 32, 36, 42 and 34 pixels
// (254 in all), so every digit draws 254 segment pixels, lit or unlit, and the eight
// lights them all.
TEST(BuiltInArtwork, EveryDigitDrawsEverySegmentPixel) {
  for (int d = 0; d <= 9; ++d) {
    const QImage digit = ImageOf(static_cast<Artwork>(d));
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
    const QImage digit = ImageOf(static_cast<Artwork>(d));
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
