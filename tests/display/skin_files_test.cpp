// Which skin files start-up takes and which it reports or passes over, read back from
// the picture holders and the colons and point.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "display/skin_folder_fixture.h"
#include "vcl/image.h"

namespace {

TEST_F(SkinsTest, OnlyTheSkinnedDigitChanges) {
  const QImage five = Pattern(20, 44);
  Skin("5.BMP", five);
  // The skin must be on disk by now, because the files are read while the form is built.
  Build();
  EXPECT_TRUE(errors.empty());
  ExpectSameImage(PixelsOf(form->i5->Picture()), five);
  for (int d : {0, 1, 2, 3, 4, 6, 7, 8, 9}) {
    ExpectBuiltIn(d);
  }
  Show("55:15:56.58");
  expected::DigitPictures shown = expected::BuiltInDigits({5, 5, 1, 5, 5, 6, 5, 8});
  // In 55:15:56.58 these indexes hold a 5: h1, h0, m0, s1 and l1. The other three keep their
  // built-in pictures.
  for (int i : {0, 1, 3, 4, 6}) {
    shown[i] = five;
  }
  // The skin is 20 wide like the built-in digits, so the places do not move.
  ExpectSameImage(Grab(*form->pnDisplay), expected::Strip(expected::kBuiltInPlaces, shown));
}

TEST_F(SkinsTest, ColonAndPointSkins) {
  struct Case {
    const char* file;
    bool colonSkinned;
    bool pointSkinned;
  };
  for (const Case c : {Case{"Y.BMP", true, false}, Case{"Z.BMP", false, true}}) {
    SCOPED_TRACE(c.file);
    // A new directory for each case keeps the Y.BMP of the first from being found in the second.
    TemporaryDirectory own;
    const QImage skin = Pattern(8, 44);
    own.Write(c.file, BitmapFileOf(skin));
    Build();
    ExpectSameImage(PixelsOf(form->imCol1->Picture()), c.colonSkinned ? skin : expected::Colon());
    ExpectSameImage(PixelsOf(form->imCol2->Picture()), c.colonSkinned ? skin : expected::Colon());
    ExpectSameImage(PixelsOf(form->imDot->Picture()), c.pointSkinned ? skin : expected::Point());
    ExpectSameImage(PixelsOf(form->Image2->Picture()), expected::Spacer());
    ExpectBuiltIn(0);
    delete form;
    // Cleared because TearDown deletes form again, which does nothing on a null pointer.
    form = nullptr;
  }
}

TEST_F(SkinsTest, AFailingFileIsReportedAndStartUpGoesOn) {
  // Plain text, so it is refused as a bitmap; the valid 8.BMP and Y.BMP beside it must still load.
  folder.Write("3.BMP", {'n', 'o', 't', ' ', 'a', ' ', 'b', 'i', 't', 'm', 'a', 'p'});
  const QImage eight = Pattern(20, 44);
  Skin("8.BMP", eight);
  const QImage colon = Pattern(10, 44);
  Skin("Y.BMP", colon);
  Build();
  EXPECT_EQ(errors, std::vector<std::string>{"Bitmap image is not valid."});
  ExpectBuiltIn(3);
  ExpectSameImage(PixelsOf(form->i8->Picture()), eight);
  ExpectSameImage(PixelsOf(form->imCol2->Picture()), colon);
  // The digits start at 0, so they share the pixels of holder i0 even after the error.
  for (const TImage* digit : {form->h1, form->s0, form->l0}) {
    EXPECT_TRUE(digit->Picture().SharesPixelsWith(form->i0->Picture()));
  }
  Show("33:88:00.00");
  EXPECT_TRUE(form->h1->Picture().SharesPixelsWith(form->i3->Picture()));
  EXPECT_TRUE(form->m0->Picture().SharesPixelsWith(form->i8->Picture()));
}

TEST_F(SkinsTest, AnUnreadableFileIsReportedByName) {
  // The superuser can read a file whatever its mode, so the failure could not be produced.
  if (geteuid() == 0) {
    GTEST_SKIP() << "permissions do not bind the superuser";
  }
  Skin("2.BMP", Pattern(20, 44));
  // The relative name works because the fixture's directory is current. The mode is removed only
  // after the file has been written.
  ASSERT_EQ(chmod("2.BMP", 0), 0);
  Build();
  EXPECT_EQ(errors, std::vector<std::string>{"Cannot open file 2.BMP."});
  ExpectBuiltIn(2);
}

TEST_F(SkinsTest, ACoreHeaderSkinIsAccepted) {
  const QImage nine = Pattern(20, 44);
  // The second argument makes the writer use the short core header in place of the usual info
  // header.
  folder.Write("9.BMP", BitmapFileOf(nine, true));
  Build();
  EXPECT_TRUE(errors.empty());
  ExpectSameImage(PixelsOf(form->i9->Picture()), nine);
}

TEST_F(SkinsTest, ADirectoryOfASkinNameIsIgnoredInSilence) {
  // The name matches a skin but there is no file to read: no message is expected and the built-in
  // 4 stays.
  std::filesystem::create_directory("4.BMP");
  Build();
  EXPECT_TRUE(errors.empty());
  ExpectBuiltIn(4);
}

TEST_F(SkinsTest, ANameInAnotherCaseIsFound) {
  const QImage six = Pattern(20, 44);
  // The lower-case extension matters where file names are case-sensitive.
  Skin("6.bmp", six);
  Build();
  ExpectSameImage(PixelsOf(form->i6->Picture()), six);
}

}  // namespace
