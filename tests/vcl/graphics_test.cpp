/*
 * Checks how bitmap files held in memory are read and how pictures share the result. Sample
 * bitmaps are turned into file bytes by the writer helpers, which can also cut them short or
 * overwrite one field. The header check is tried on such damaged bytes, and the decoder on each
 * supported depth by comparing its pixels with the sample they came from. The last tests count
 * change notifications, to show that copies share pixels while each picture keeps its own handler.
 */
#include "vcl/graphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/bitmap_writer.h"
#include "support/row_name.h"
#include "vcl/internal/bitmap_data.h"

namespace {

using bitmap_writer::Bitmap;
using bitmap_writer::Cut;
using bitmap_writer::Patched;
using Bytes = std::vector<std::uint8_t>;

// 3 x 2, so that 24-bit rows need padding.
Bitmap ThreeByTwo(int bitsPerPixel, bool coreHeader = false, int height = 2) {
  // Three 24-bit pixels take 9 bytes, which the file format pads to 12. A negative height stands
  // for rows stored from the top down.
  return bitmap_writer::Sample(bitsPerPixel, 3, height, coreHeader);
}

struct HeaderCase {
  const char* name;
  Bytes bytes;
  // Empty when the bytes must be refused.
  std::optional<vcl::BitmapHeader> expected;
};

class CheckBitmapHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(CheckBitmapHeaderTest, ChecksWithinTheRealLength) {
  const auto header = vcl::CheckBitmapHeader(GetParam().bytes);
  // Stops on a mismatch, so that the expected value is read below only when there is one.
  ASSERT_EQ(header.has_value(), GetParam().expected.has_value());
  if (header) {
    EXPECT_EQ(header->width, GetParam().expected->width);
    EXPECT_EQ(header->height, GetParam().expected->height);
  }
}

// With the long header, the 14 bytes of the file header and 40 of the info header make 54. Those
// 54 are enough for the check without any pixels, and 53 are refused.
const Bytes kInfo24 = bitmap_writer::Write(ThreeByTwo(24));
// The short core header has 12 bytes, so here the limit is 14 + 12 = 26 bytes.
const Bytes kCore24 = bitmap_writer::Write(ThreeByTwo(24, true));

// Offset 14 holds the header's own length in 4 bytes, so a file cut at 17 ends inside that field.
// Of the lengths tried only 40 and 12 pass; 0, 108 and 0xFFFFFFFF are refused. At offset 18 the
// width is a signed 32-bit number in the info header, so 0xFFFFFFFF comes back as -1, as stored.
// In the core header it has 16 unsigned bits, so 40000 stays 40000 and does not turn negative.
INSTANTIATE_TEST_SUITE_P(
    Files, CheckBitmapHeaderTest,
    testing::Values(
        HeaderCase{"InfoHeader", kInfo24, vcl::BitmapHeader{3, 2}},
        HeaderCase{"InfoHeaderAlone", Cut(kInfo24, 54), vcl::BitmapHeader{3, 2}},
        HeaderCase{"TopDown", bitmap_writer::Write(ThreeByTwo(24, false, -2)),
                   vcl::BitmapHeader{3, -2}},
        HeaderCase{"WidthAsStored", Patched(kInfo24, 18, 0xFFFFFFFF, 4), vcl::BitmapHeader{-1, 2}},
        HeaderCase{"CoreHeader", kCore24, vcl::BitmapHeader{3, 2}},
        HeaderCase{"CoreHeaderAlone", Cut(kCore24, 26), vcl::BitmapHeader{3, 2}},
        HeaderCase{"CoreSizesUnsigned", Patched(kCore24, 18, 40000, 2),
                   vcl::BitmapHeader{40000, 2}},
        HeaderCase{"InfoHeaderCut", Cut(kInfo24, 53), std::nullopt},
        HeaderCase{"CoreHeaderCut", Cut(kCore24, 25), std::nullopt},
        HeaderCase{"LengthFieldCut", Cut(kInfo24, 17), std::nullopt},
        HeaderCase{"FileHeaderOnly", Cut(kInfo24, 14), std::nullopt},
        HeaderCase{"SignatureOnly", Cut(kInfo24, 2), std::nullopt},
        HeaderCase{"Empty", Bytes{}, std::nullopt},
        HeaderCase{"OtherSignature", Patched(kInfo24, 0, 'B' | 'A' << 8, 2), std::nullopt},
        HeaderCase{"LowerCaseSignature", Patched(kInfo24, 0, 'b' | 'm' << 8, 2), std::nullopt},
        HeaderCase{"Version4Header", Patched(kInfo24, 14, 108, 4), std::nullopt},
        HeaderCase{"LengthZero", Patched(kInfo24, 14, 0, 4), std::nullopt},
        HeaderCase{"LengthHuge", Patched(kInfo24, 14, 0xFFFFFFFF, 4), std::nullopt}),
    RowName());

struct PixelCase {
  const char* name;
  Bitmap bitmap;
};

class DecodedPixelsTest : public testing::TestWithParam<PixelCase> {};

TEST_P(DecodedPixelsTest, LandWhereTheyBelong) {
  const Bitmap& b = GetParam().bitmap;
  vcl::TPicture picture;
  picture.LoadFromBytes(bitmap_writer::Write(b));
  // The size is settled first, because the loops below read pixels at fixed positions. The height
  // is 2 for top-down files too, although they store -2.
  ASSERT_EQ(picture.Width(), 3);
  ASSERT_EQ(picture.Height(), 2);
  const QImage& image = picture.Data()->Image();
  // Each depth is decoded to the same 32-bit format, so one comparison serves all the rows of the
  // table.
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      const std::uint32_t stored = b.pixel(x, y);
      // With a palette the stored value is an index into it; without one it is the colour itself.
      const std::uint32_t expected = b.palette.empty() ? stored : b.palette[stored];
      // The mask drops the top byte, which Qt fills with 0xFF as alpha for this format.
      EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, expected) << "at " << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, DecodedPixelsTest,
                         testing::Values(PixelCase{"Info24BottomUp", ThreeByTwo(24)},
                                         PixelCase{"Info24TopDown", ThreeByTwo(24, false, -2)},
                                         PixelCase{"Info32", ThreeByTwo(32)},
                                         PixelCase{"Info8", ThreeByTwo(8)},
                                         PixelCase{"Info8TopDown", ThreeByTwo(8, false, -2)},
                                         PixelCase{"Info4", ThreeByTwo(4)},
                                         PixelCase{"Info1", ThreeByTwo(1)},
                                         PixelCase{"Core24", ThreeByTwo(24, true)},
                                         PixelCase{"Core8", ThreeByTwo(8, true)},
                                         PixelCase{"Core1", ThreeByTwo(1, true)}),
                         RowName());

TEST(TPicture, EmptyUntilLoaded) {
  const vcl::TPicture picture;
  EXPECT_EQ(picture.Width(), 0);
  EXPECT_EQ(picture.Height(), 0);
  EXPECT_TRUE(picture.Empty());
}

TEST(TPicture, AssignSharesPixelsAndTellsOnlyTheDestination) {
  vcl::TPicture source;
  source.LoadFromBytes(kInfo24);
  int sourceChanges = 0;
  int destinationChanges = 0;
  source.OnChange = [&] { ++sourceChanges; };
  vcl::TPicture destination;
  destination.OnChange = [&] { ++destinationChanges; };

  destination.Assign(source);
  EXPECT_TRUE(destination.SharesPixelsWith(source));
  // The very same data object, not an equal copy of it.
  EXPECT_EQ(destination.Data(), source.Data());
  EXPECT_EQ(destination.Width(), 3);
  EXPECT_EQ(destinationChanges, 1);
  EXPECT_EQ(sourceChanges, 0);

  // The destination kept its own handler: a later change of it is not the source's.
  destination.Assign(vcl::TPicture());
  // Assigning an empty picture clears the destination and counts as a change. The source keeps its
  // width of 3, so the destination only let go of the shared pixels.
  EXPECT_TRUE(destination.Empty());
  EXPECT_EQ(destinationChanges, 2);
  EXPECT_EQ(sourceChanges, 0);
  EXPECT_EQ(source.Width(), 3);
}

}  // namespace

TEST(PictureCopy, CopiesShareThePixelsButNotTheOwnersNotification) {
  vcl::TPicture original;
  int originalChanges = 0;
  original.OnChange = [&] { ++originalChanges; };
  original.LoadFromBytes(bitmap_writer::Write(bitmap_writer::Sample(24, 3, 2)));
  // Discards what loading itself reported, so that the final check covers only the copying.
  originalChanges = 0;

  vcl::TPicture copy(original);
  EXPECT_TRUE(copy.SharesPixelsWith(original));
  // The handler refers to the original's owner, so a copy that took it over would report its own
  // changes there.
  EXPECT_FALSE(copy.OnChange);

  vcl::TPicture target;
  int targetChanges = 0;
  target.OnChange = [&] { ++targetChanges; };
  // Plain assignment behaves like Assign: the target keeps its handler and is told once.
  target = original;
  EXPECT_TRUE(target.SharesPixelsWith(original));
  EXPECT_EQ(targetChanges, 1);
  // The copy is loaded anew, here from no bytes at all, and the original's handler must stay
  // silent.
  copy.LoadFromBytes({});
  EXPECT_EQ(originalChanges, 0);
}
