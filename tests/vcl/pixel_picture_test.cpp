// Pictures over pixels the program holds: read in place, shared by copies, refused
// when the pixel count does not match the size.
#include "vcl/pixel_picture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "vcl/internal/bitmap_data.h"
#include "vcl/system.h"

namespace {

// 3 x 2: red, green, blue over white, black, grey.
constexpr std::array<std::uint32_t, 6> kPixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                                  0xFFFFFFFF, 0xFF000000, 0xFF808080};

TEST(PictureOfConstantPixels, ShowsThePixelsInPlace) {
  const vcl::TPicture picture = vcl::PictureOfConstantPixels(3, 2, kPixels);
  EXPECT_EQ(picture.Width(), 3);
  EXPECT_EQ(picture.Height(), 2);
  const QImage& image = picture.Data()->Image();
  EXPECT_EQ(image.constBits(), reinterpret_cast<const uchar*>(kPixels.data()));
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(image.pixel(x, y), kPixels[static_cast<std::size_t>(y * 3 + x)]) << x << ", " << y;
    }
  }
}

TEST(PictureOfConstantPixels, CopiesShareThePixels) {
  const vcl::TPicture picture = vcl::PictureOfConstantPixels(3, 2, kPixels);
  vcl::TPicture copy;
  copy.Assign(picture);
  EXPECT_TRUE(copy.SharesPixelsWith(picture));
  // Stretching makes a picture of its own and leaves the constant pixels alone.
  const QImage& stretched = picture.Data()->ScaledTo(6, 4);
  EXPECT_EQ(stretched.pixel(5, 3), kPixels[5]);
  EXPECT_NE(stretched.constBits(), reinterpret_cast<const uchar*>(kPixels.data()));
}

TEST(PictureOfConstantPixels, RefusesACountThatIsNotTheSize) {
  const std::span<const std::uint32_t> pixels(kPixels);
  EXPECT_THROW(vcl::PictureOfConstantPixels(3, 3, pixels), vcl::EInvalidGraphic);
  EXPECT_THROW(vcl::PictureOfConstantPixels(2, 2, pixels), vcl::EInvalidGraphic);
  EXPECT_THROW(vcl::PictureOfConstantPixels(0, 2, pixels.first(0)), vcl::EInvalidGraphic);
  EXPECT_THROW(vcl::PictureOfConstantPixels(-3, -2, pixels), vcl::EInvalidGraphic);
}

}  // namespace
