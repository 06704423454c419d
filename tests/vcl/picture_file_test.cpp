/*
 * Checks how TPicture refuses input it can't open, can't accept or can't hold, and that a refusal
 * leaves the picture it had. Names that can't be opened must raise EFOpenError, while files that
 * open but are too large or malformed must raise EInvalidGraphic. Most tests therefore load a good
 * bitmap first, make the bad load, and then compare pixels or dimensions with the first one. The
 * size limits are tested from both sides, with the bad files built from small valid bitmaps, and
 * the malformed files come from a folder of fixtures.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/bitmap_writer.h"
#include "support/row_name.h"
#include "support/temporary_directory.h"
#include "vcl/graphics.h"
#include "vcl/system.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const Bytes kInfo24 = bitmap_writer::Write(bitmap_writer::Sample(24, 3, 2));

// make creates the obstacle when the test runs, not when the table is built, and returns the name
// that the error message must repeat.
struct OpenCase {
  const char* name;
  std::function<std::string(const TemporaryDirectory&)> make;  // gives the name to load
  bool permissionsOnly;  // the superuser reads regardless of permissions
};

class OpenFailureTest : public testing::TestWithParam<OpenCase> {
 protected:
  TemporaryDirectory dir_;
};

TEST_P(OpenFailureTest, CannotOpenFile) {
  if (GetParam().permissionsOnly && geteuid() == 0) {
    GTEST_SKIP() << "permissions do not stop the superuser from reading";
  }
  const std::string name = GetParam().make(dir_);
  vcl::TPicture picture;
  picture.LoadFromBytes(kInfo24);
  vcl::TPicture previous;
  // The copy shares its pixels with the picture, so the check at the end proves that the failed
  // load replaced nothing, not even with equal pixels.
  previous.Assign(picture);
  try {
    picture.LoadFromFile(name);
    ADD_FAILURE() << "loaded " << name;
  } catch (const vcl::EFOpenError& e) {
    EXPECT_EQ(e.Message(), "Cannot open file " + name);
  }
  EXPECT_TRUE(picture.SharesPixelsWith(previous));
}

// The comma expressions create the entry and then yield its name. The fifo has no writer, so a
// plain blocking open would hang, and /dev/zero never ends; both have to be refused, not read.
INSTANTIATE_TEST_SUITE_P(
    Names, OpenFailureTest,
    testing::Values(
        OpenCase{"Missing", [](const auto&) { return "0.BMP"; }, false},
        OpenCase{"Directory", [](const auto&) { return (fs::create_directory("4.BMP"), "4.BMP"); },
                 false},
        OpenCase{"Fifo", [](const auto&) { return (mkfifo("5.BMP", 0600), "5.BMP"); }, false},
        OpenCase{"Device", [](const auto&) { return "/dev/zero"; }, false},
        OpenCase{"BrokenLink",
                 [](const auto&) { return (fs::create_symlink("nowhere", "6.BMP"), "6.BMP"); },
                 false},
        OpenCase{"Unreadable",
                 [](const auto& d) {
                   const std::string name = d.Write("7.BMP", kInfo24);
                   chmod(name.c_str(), 0);
                   return name;
                 },
                 true}),
    RowName());

// A valid bitmap followed by zeros up to `size` bytes, written as a sparse file.
std::string PaddedTo(const TemporaryDirectory& dir, off_t size) {
  const std::string name = dir.Write("big.bmp", kInfo24);
  // truncate lengthens the file here, and the added bytes read as zeros.
  EXPECT_EQ(truncate(name.c_str(), size), 0);
  return name;
}

// Exactly 64 MiB (67,108,864 bytes) still loads, with the padding ignored; one byte more is
// refused, and the 3-pixel-wide picture stays.
TEST(LoadFromFile, RefusesFilesAboveTheSizeLimit) {
  const TemporaryDirectory dir;
  vcl::TPicture picture;
  picture.LoadFromFile(PaddedTo(dir, off_t{64} << 20));
  EXPECT_EQ(picture.Width(), 3);
  EXPECT_THROW(picture.LoadFromFile(PaddedTo(dir, (off_t{64} << 20) + 1)), vcl::EInvalidGraphic);
  EXPECT_EQ(picture.Width(), 3);
}

// A 1-bit bitmap 8192 pixels wide with all its rows present: 1024 bytes a row.
Bytes MonochromeRows(int rows) {
  using bitmap_writer::Patched;
  // Offsets 18 and 22 hold the width and height in a bitmap's header, 4 bytes each.
  Bytes bytes = Patched(Patched(bitmap_writer::Write(bitmap_writer::Sample(1, 1, 1)), 18, 8192, 4),
                        22, static_cast<std::uint32_t>(rows), 4);
  // 14 bytes of file header, 40 of info header, two colours of 4 bytes, then the rows. A row is
  // 8192 / 8 = 1024 bytes, already a multiple of 4, so it needs no padding.
  bytes.resize(14 + 40 + 2 * 4 + std::size_t{1024} * static_cast<std::size_t>(rows));
  return bytes;
}

TEST(LoadFromBytes, RefusesPicturesTooLargeToHoldDecoded) {
  vcl::TPicture picture;
  picture.LoadFromBytes(MonochromeRows(16));
  EXPECT_EQ(picture.Width(), 8192);
  // 4 MiB of file, but above 128 MiB once decoded to 32 bits a pixel: over Qt's limit.
  EXPECT_THROW(picture.LoadFromBytes(MonochromeRows(4097)), vcl::EInvalidGraphic);
  EXPECT_EQ(picture.Height(), 16);
}

TEST(LoadFromFile, EveryMalformedFixtureIsInvalid) {
  // The folder is found from this source file's path, so the test needs the source tree when it
  // runs.
  const fs::path folder = fs::path(__FILE__).parent_path().parent_path() / "data/bitmaps/invalid";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".bmp") {
      continue;
    }
    ++files;
    vcl::TPicture picture;
    EXPECT_THROW(picture.LoadFromFile(entry.path().string()), vcl::EInvalidGraphic)
        << entry.path().filename();
    EXPECT_TRUE(picture.Empty());
  }
  // An empty folder would let the loop pass without testing anything.
  EXPECT_GT(files, 0) << "no fixtures in " << folder;
}

}  // namespace
