// Skin files at start-up: real bitmap files written into a fresh current directory
// before the window is built, then the holders, the places and the panel's pixels.
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "display/expected_artwork.h"
#include "display/expected_strip.h"
#include "support/main_form_fixture.h"
#include "vcl/bitmap_writer.h"
#include "vcl/services.h"
#include "vcl/temporary_directory.h"

namespace {

// A picture whose every row and column differs, so a dropped or repeated one shows.
QImage Pattern(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Red and blue fall along a row and green rises down a column. Each channel stays within
      // 0..255 for the sizes used here: at x = 23 red is 85, and at y = 49 green is 196.
      image.setPixel(x, y, qRgb(200 - 5 * x, 4 * y, 255 - 3 * x));
    }
  }
  return image;
}

std::vector<std::uint8_t> BitmapFileOf(const QImage& image, bool coreHeader = false) {
  bitmap_writer::Bitmap bitmap;
  bitmap.width = image.width();
  bitmap.height = image.height();
  bitmap.coreHeader = coreHeader;
  // The image is captured by value, so the callback does not depend on the caller's reference. The
  // mask drops the alpha byte that qRgb sets, leaving the 24 colour bits.
  bitmap.pixel = [image](int x, int y) {
    return static_cast<std::uint32_t>(image.pixel(x, y) & 0xFFFFFF);
  };
  return bitmap_writer::Write(bitmap);
}

// A test writes its files with Skin or folder.Write, then calls Build, and only then looks at
// form. The directory is already current when the test body starts, since folder is constructed
// with the fixture.
class SkinsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Start from the services in force and replace only the error box, so everything else behaves
    // as usual.
    vcl::PlatformServices services = vcl::Services();
    services.errorBox = [this](const std::string&, const std::string& message) {
      errors.push_back(message);
    };
    // The replacement stays in force until the fixture is destroyed, which is after TearDown has
    // deleted the form.
    fakeErrorBox.emplace(services);
  }
  void TearDown() override {
    // form may be null here, when a test skipped before Build or deleted its own window. The
    // global MainForm is cleared so that the next test does not see a deleted form.
    delete form;
    MainForm = nullptr;
  }
  void Skin(const std::string& name, const QImage& image) {
    folder.Write(name, BitmapFileOf(image));
  }
  void Build() { form = new TMainForm(vcl::Application); }
  void Show(const char* text) {
    // ShowDigits takes its text from this global, so it has to be set first.
    DisplayText = text;
    form->ShowDigits(nullptr);
  }
  std::array<TImage*, 10> Holders() const {
    return {form->i0, form->i1, form->i2, form->i3, form->i4,
            form->i5, form->i6, form->i7, form->i8, form->i9};
  }
  // The holder of d shows the built-in d.
  void ExpectBuiltIn(int d) {
    SCOPED_TRACE(testing::Message() << "holder " << d);
    // Pixels are compared, not shared data, because the expected digit is a separately made image.
    ExpectSameImage(PixelsOf(Holders()[d]->Picture()), expected::Digit(d));
  }
  // Left edge and width of each packed component, Image2 to imDot.
  std::vector<std::pair<int, int>> Packing() const {
    std::vector<std::pair<int, int>> packing;
    for (const TImage* image : {form->Image2, form->h1, form->h0, form->imCol1, form->m1, form->m0,
                                form->imCol2, form->s1, form->s0, form->imDot}) {
      // EXPECT is needed here, as the ASSERT forms cannot be used in a function that returns a
      // value.
      EXPECT_EQ(image->Top(), 0);
      EXPECT_EQ(image->Height(), 43);
      packing.emplace_back(image->Left(), image->Width());
    }
    return packing;
  }

  TemporaryDirectory folder;  // current before the window is built
  std::optional<vcl::ScopedServices> fakeErrorBox;
  std::vector<std::string> errors;
  TMainForm* form = nullptr;
};

TEST_F(SkinsTest, OnlyTheSkinnedDigitChanges) {
  const QImage five = Pattern(20, 44);
  Skin("5.BMP", five);
  Build();
  EXPECT_TRUE(errors.empty());
  ExpectSameImage(PixelsOf(form->i5->Picture()), five);
  for (int d : {0, 1, 2, 3, 4, 6, 7, 8, 9}) {
    ExpectBuiltIn(d);
  }
  Show("55:15:56.58");
  expected::DigitPictures shown = expected::BuiltInDigits({5, 5, 1, 5, 5, 6, 5, 8});
  // The indexes of the 5s in 55:15:56.58. The 1, the 6 and the 8 must still come from the built-in
  // artwork.
  for (int i : {0, 1, 3, 4, 6}) {
    shown[i] = five;
  }
  ExpectSameImage(Grab(*form->pnDisplay), expected::Strip(expected::kBuiltInPlaces, shown));
}

TEST_F(SkinsTest, AWiderZeroRepacksTheStrip) {
  const QImage zero = Pattern(24, 44);
  Skin("0.BMP", zero);
  Build();
  // h1, h0, m1, m0 and s1 each grow from 20 to 24, which moves s0 by 5 * 4 = 20, from 126 to 146.
  // s0 is stretched and keeps its width of 20, so the point follows at 166.
  const std::vector<std::pair<int, int>> wanted = {{0, 6},    {6, 24},  {30, 24},  {54, 10},
                                                   {64, 24},  {88, 24}, {112, 10}, {122, 24},
                                                   {146, 20}, {166, 6}};
  EXPECT_EQ(Packing(), wanted);
  // s0 covers most of l1, and the point the right end of l1 and the left end of l0.
  const expected::Places places = {0, 6, 30, 54, 64, 88, 112, 122, 146, 166};
  expected::DigitPictures zeros;
  // The form opens on zeros, so all eight digits show the skin without a call to Show.
  zeros.fill(zero);
  ExpectSameImage(Grab(*form->pnDisplay), expected::Strip(places, zeros));
}

TEST_F(SkinsTest, ATallSkinIsCutWhereDrawnAsIsAndSqueezedWhereStretched) {
  const QImage zero = Pattern(20, 50);
  Skin("0.BMP", zero);
  Build();
  expected::DigitPictures zeros;
  zeros.fill(zero);
  // Digits drawn as they are show source rows 0 to 42 of the 50. In s0 the last row, 42, shows row
  // 42 * 50 / 43 = 48, and in l1 and l0 row 34 shows 34 * 50 / 35 = 48.
  ExpectSameImage(Grab(*form->pnDisplay), expected::Strip(expected::kBuiltInPlaces, zeros));
}

TEST_F(SkinsTest, ColonAndPointSkins) {
  struct Case {
    const char* file;
    bool colonSkinned;
    bool pointSkinned;
  };
  for (const Case c : {Case{"Y.BMP", true, false}, Case{"Z.BMP", false, true}}) {
    SCOPED_TRACE(c.file);
    TemporaryDirectory own;
    // Eight wide, unlike the built-in colon at 10 and point at 6, so a skin cannot pass for
    // either.
    const QImage skin = Pattern(8, 44);
    own.Write(c.file, BitmapFileOf(skin));
    Build();
    ExpectSameImage(PixelsOf(form->imCol1->Picture()), c.colonSkinned ? skin : expected::Colon());
    ExpectSameImage(PixelsOf(form->imCol2->Picture()), c.colonSkinned ? skin : expected::Colon());
    ExpectSameImage(PixelsOf(form->imDot->Picture()), c.pointSkinned ? skin : expected::Point());
    ExpectSameImage(PixelsOf(form->Image2->Picture()), expected::Spacer());
    // Neither file may touch the digit holders; holder 0 stands in for them.
    ExpectBuiltIn(0);
    // Each case builds its own window, so this one must go before form is overwritten. Nulling it
    // then keeps TearDown from deleting it twice.
    delete form;
    form = nullptr;
  }
}

TEST_F(SkinsTest, AnEmptyFileBlanksItsDigitAndKeepsTheWidth) {
  // A file of zero bytes is not an error: it loads as an empty picture in place of the built-in 7.
  folder.Write("7.BMP", {});
  Build();
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(form->i7->Picture().Empty());
  Show("77:77:77.77");
  // h1 has no picture to take a width from and stays 20 wide at 6, so the strip keeps its built-in
  // places.
  EXPECT_EQ(Packing()[1], std::make_pair(6, 20));
  expected::DigitPictures blanks;  // null images paint nothing
  ExpectSameImage(Grab(*form->pnDisplay), expected::Strip(expected::kBuiltInPlaces, blanks));
}

TEST_F(SkinsTest, AFailingFileIsReportedAndStartUpGoesOn) {
  folder.Write("3.BMP", {'n', 'o', 't', ' ', 'a', ' ', 'b', 'i', 't', 'm', 'a', 'p'});
  const QImage eight = Pattern(20, 44);
  Skin("8.BMP", eight);
  const QImage colon = Pattern(10, 44);
  Skin("Y.BMP", colon);
  Build();
  // Exactly one message: the bad file is reported once and the two good ones not at all.
  EXPECT_EQ(errors, std::vector<std::string>{"Bitmap image is not valid."});
  ExpectBuiltIn(3);
  ExpectSameImage(PixelsOf(form->i8->Picture()), eight);
  ExpectSameImage(PixelsOf(form->imCol2->Picture()), colon);
  for (const TImage* digit : {form->h1, form->s0, form->l0}) {
    EXPECT_TRUE(digit->Picture().SharesPixelsWith(form->i0->Picture()));
  }
  // 3 falls back to its built-in picture and 8 uses the skin, and both reach the digits in the
  // normal way.
  Show("33:88:00.00");
  EXPECT_TRUE(form->h1->Picture().SharesPixelsWith(form->i3->Picture()));
  EXPECT_TRUE(form->m0->Picture().SharesPixelsWith(form->i8->Picture()));
}

TEST_F(SkinsTest, AnUnreadableFileIsReportedByName) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "permissions do not bind the superuser";
  }
  Skin("2.BMP", Pattern(20, 44));
  // Checked with ASSERT because the rest means nothing if the file is still readable.
  ASSERT_EQ(chmod("2.BMP", 0), 0);
  Build();
  EXPECT_EQ(errors, std::vector<std::string>{"Cannot open file 2.BMP."});
  ExpectBuiltIn(2);
}

TEST_F(SkinsTest, ACoreHeaderSkinIsAccepted) {
  const QImage nine = Pattern(20, 44);
  // Only the header differs from the other skins, so the pixels must come out the same.
  folder.Write("9.BMP", BitmapFileOf(nine, true));
  Build();
  EXPECT_TRUE(errors.empty());
  ExpectSameImage(PixelsOf(form->i9->Picture()), nine);
}

TEST_F(SkinsTest, ADirectoryOfASkinNameIsIgnoredInSilence) {
  std::filesystem::create_directory("4.BMP");
  Build();
  // Passed over without a message, unlike a file that exists but cannot be opened.
  EXPECT_TRUE(errors.empty());
  ExpectBuiltIn(4);
}

TEST_F(SkinsTest, ANameInAnotherCaseIsFound) {
  const QImage six = Pattern(20, 44);
  Skin("6.bmp", six);
  Build();
  ExpectSameImage(PixelsOf(form->i6->Picture()), six);
}

TEST_F(SkinsTest, DigitsOfOtherWidthsRepackWhenTheyChange) {
  Skin("1.BMP", Pattern(12, 44));
  Build();
  Show("11:11:11.11");
  // Each 1 is 12 wide and each colon 10, so the edges run 6, 18, 30, 40, 52, 64, 74, 86. s0 is
  // still 20 wide despite its narrow picture, which puts the point at 106.
  const std::vector<std::pair<int, int>> ones = {{0, 6},   {6, 12},  {18, 12}, {30, 10}, {40, 12},
                                                 {52, 12}, {64, 10}, {74, 12}, {86, 20}, {106, 6}};
  EXPECT_EQ(Packing(), ones);
  Show("10:11:11.11");
  // Only h0 changes, to a built-in 0 of width 20. It stays at 18 and pushes the first colon from
  // 30 to 38.
  EXPECT_EQ(Packing()[2], std::make_pair(18, 20));
  EXPECT_EQ(Packing()[3], std::make_pair(38, 10));
  // The hundredths are not part of the packing, so l1 keeps its fixed box however the rest moves.
  EXPECT_EQ(form->l1->BoundsRect(), (TRect{150, 8, 19, 35}));
}

}  // namespace
