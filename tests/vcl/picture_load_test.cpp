/*
 * Loads bitmaps of many header kinds and colour depths, whole and damaged, into a TPicture that
 * already holds another one, and checks that only a successful load changes it. Each table row
 * gives the bytes of a file and one of three outcomes. The test writes the bytes to a temporary
 * file, loads it, and looks at the dimensions, at the pixels shared with a copy taken earlier, and
 * at how often OnChange ran. Most bad files are a valid one with a single field patched or its end
 * cut off, so each row aims at one check of the loader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/bitmap_writer.h"
#include "support/row_name.h"
#include "support/temporary_directory.h"
#include "vcl/graphics.h"
#include "vcl/system.h"

namespace {

using bitmap_writer::Cut;
using bitmap_writer::Patched;
using Bytes = std::vector<std::uint8_t>;

// The width is 3 throughout, so that rows need padding at most depths: at 24 bits, 9 bytes become
// 12. A negative height means that the rows are stored from the top down.
Bytes Valid(int bitsPerPixel, bool coreHeader = false, int height = 2) {
  return bitmap_writer::Write(bitmap_writer::Sample(bitsPerPixel, 3, height, coreHeader));
}

// A 1 x 1 icon file: its own 6-byte header and directory entry, no "BM" anywhere.
const Bytes kIcon = {
    0,  0, 1,   0,   1,  0,         // reserved, type 1 = icon, one image
    1,  1, 0,   0,   1,  0, 32, 0,  // 1 x 1, no palette, reserved, 1 plane, 32 bits
    48, 0, 0,   0,   22, 0, 0,  0,  // 48 bytes of image data at offset 22
    40, 0, 0,   0,   1,  0, 0,  0,  // DIB header: length 40, width 1
    2,  0, 0,   0,   1,  0, 32, 0,  // height 2 (colour and mask), 1 plane, 32 bits
    0,  0, 0,   0,   0,  0, 0,  0,  // no compression, image size 0
    0,  0, 0,   0,   0,  0, 0,  0,  // resolution
    0,  0, 0,   0,   0,  0, 0,  0,  // colours used, important
    0,  0, 255, 255,                // the pixel: red, opaque
    0,  0, 0,   0,                  // the mask row
};

// kEmpty is a success too: the load raises nothing, but leaves the picture without an image.
enum class Outcome { kLoaded, kEmpty, kInvalid };

struct LoadCase {
  const char* name;
  Bytes bytes;
  Outcome outcome;
};

class LoadFromFileTest : public testing::TestWithParam<LoadCase> {
 protected:
  void SetUp() override {
    picture_.LoadFromBytes(Valid(24, false, 5));  // 3 x 5, unlike every file loaded below
    // The copy shares the pixels of the first picture, which lets a test tell whether they were
    // replaced.
    previous_.Assign(picture_);
    // Attached last, so that the load above is not counted.
    picture_.OnChange = [this] { ++changes_; };
  }
  TemporaryDirectory dir_;
  vcl::TPicture picture_;
  vcl::TPicture previous_;
  int changes_ = 0;
};

// A load that succeeds, even with an empty file, must report exactly one change. A failed one must
// report none and keep both the pixels and the height of 5.
TEST_P(LoadFromFileTest, ChangesThePictureOnlyOnSuccess) {
  const std::string name = dir_.Write("3.BMP", GetParam().bytes);
  switch (GetParam().outcome) {
    case Outcome::kLoaded:
      picture_.LoadFromFile(name);
      EXPECT_EQ(picture_.Width(), 3);
      // Also holds for the bitmap stored with height -2: the picture reports the positive value.
      EXPECT_EQ(picture_.Height(), 2);
      EXPECT_EQ(changes_, 1);
      break;
    case Outcome::kEmpty:
      picture_.LoadFromFile(name);
      EXPECT_TRUE(picture_.Empty());
      EXPECT_EQ(picture_.Width(), 0);
      EXPECT_EQ(picture_.Height(), 0);
      EXPECT_EQ(changes_, 1);
      break;
    case Outcome::kInvalid:
      // The inner handler checks the message and throws again, so that EXPECT_THROW still sees the
      // exception and checks its type.
      EXPECT_THROW(
          {
            try {
              picture_.LoadFromFile(name);
            } catch (const vcl::EInvalidGraphic& e) {
              EXPECT_EQ(e.Message(), "Bitmap image is not valid");
              throw;
            }
          },
          vcl::EInvalidGraphic);
      EXPECT_TRUE(picture_.SharesPixelsWith(previous_));
      EXPECT_EQ(picture_.Height(), 5);
      EXPECT_EQ(changes_, 0);
      break;
  }
}

// Has to stand above the table, which copies it while the file's globals are being initialized in
// order.
const Bytes kInfo24 = Valid(24);

// The patched offsets are fields of the bitmap header: 10 is the start of the pixels, 14 the
// header's length, 18 and 22 width and height, 26 planes, 28 bits per pixel, 30 compression and 46
// the number of colours. The headers end at 14 + 40 = 54, so a cut at 54 leaves no pixels and one
// at 54 + 6 leaves one and a half colours. A core header is 12 bytes and ends at 26, so 20 cuts
// into it. The height 0x80000000 has no positive counterpart in 32 bits, so it can't be negated.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadFromFileTest,
    testing::Values(
        LoadCase{"Info24", kInfo24, Outcome::kLoaded},
        LoadCase{"Info24TopDown", Valid(24, false, -2), Outcome::kLoaded},
        LoadCase{"Info32", Valid(32), Outcome::kLoaded},
        LoadCase{"Info8WithColourTable", Valid(8), Outcome::kLoaded},
        LoadCase{"Info4", Valid(4), Outcome::kLoaded},
        LoadCase{"Info1", Valid(1), Outcome::kLoaded},
        LoadCase{"Core24", Valid(24, true), Outcome::kLoaded},
        LoadCase{"Core8", Valid(8, true), Outcome::kLoaded},
        LoadCase{"TrailingBytesIgnored",
                 [] {
                   Bytes b = kInfo24;
                   // The filler is not zero, so pixels read from beyond the image would not pass
                   // for blank padding.
                   b.resize(b.size() + 100, 0xAA);
                   return b;
                 }(),
                 Outcome::kLoaded},
        LoadCase{"ZeroBytes", Bytes{}, Outcome::kEmpty},
        LoadCase{"TextFile", Bytes{'H', 'e', 'l', 'l', 'o', '\n'}, Outcome::kInvalid},
        LoadCase{"IconFile", kIcon, Outcome::kInvalid},
        LoadCase{"OneByte", Bytes{'B'}, Outcome::kInvalid},
        LoadCase{"FileHeaderCut", Cut(kInfo24, 10), Outcome::kInvalid},
        LoadCase{"InfoHeaderCut", Cut(kInfo24, 40), Outcome::kInvalid},
        LoadCase{"CoreHeaderCut", Cut(Valid(24, true), 20), Outcome::kInvalid},
        LoadCase{"Version4Header", Patched(kInfo24, 14, 108, 4), Outcome::kInvalid},
        LoadCase{"PlanesZero", Patched(kInfo24, 26, 0, 2), Outcome::kInvalid},
        LoadCase{"PixelsCut", Cut(kInfo24, kInfo24.size() - 1), Outcome::kInvalid},
        LoadCase{"PixelsMissing", Cut(kInfo24, 54), Outcome::kInvalid},
        LoadCase{"ColourTableCut", Cut(Valid(8), 54 + 6), Outcome::kInvalid},
        LoadCase{"ColourCountHuge", Patched(Valid(8), 46, 0xFFFFFFFF, 4), Outcome::kInvalid},
        LoadCase{"DataOffsetPastTheEnd", Patched(kInfo24, 10, 0xFFFFFF00, 4), Outcome::kInvalid},
        LoadCase{"HugeDimensions", Patched(Patched(kInfo24, 18, 100000, 4), 22, 100000, 4),
                 Outcome::kInvalid},
        LoadCase{"WidthZero", Patched(kInfo24, 18, 0, 4), Outcome::kInvalid},
        LoadCase{"HeightZero", Patched(kInfo24, 22, 0, 4), Outcome::kInvalid},
        LoadCase{"HeightMostNegative", Patched(kInfo24, 22, 0x80000000, 4), Outcome::kInvalid},
        LoadCase{"BitsPerPixel7", Patched(kInfo24, 28, 7, 2), Outcome::kInvalid},
        LoadCase{"RunLengthCompressed", Patched(Valid(8), 30, 1, 4), Outcome::kInvalid}),
    RowName());

}  // namespace
