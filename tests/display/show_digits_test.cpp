// ShowDigits on the real window: which digit each place of the text gives, the title
// mirrored on every call, and untouched pictures where the value did not change.
#include <array>
#include <functional>
#include <string>

#include "support/main_form_fixture.h"
#include "vcl/application.h"
#include "vcl/image.h"

namespace {

class ShowDigitsTest : public MainFormTest {
 protected:
  std::array<TImage*, 8> Digits() const {
    return {form->h1, form->h0, form->m1, form->m0, form->s1, form->s0, form->l1, form->l0};
  }
  std::array<TImage*, 10> Holders() const {
    return {form->i0, form->i1, form->i2, form->i3, form->i4,
            form->i5, form->i6, form->i7, form->i8, form->i9};
  }
  void Show(const char* text) {
    DisplayText = text;
    form->ShowDigits(nullptr);
  }
  // Each digit's Tag, and that it shows the holder of that value.
  void ExpectDigits(const std::array<int, 8>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "digit " << Digits()[i]->Name);
      EXPECT_EQ(Digits()[i]->Tag, values[i]);
      EXPECT_TRUE(Digits()[i]->Picture().SharesPixelsWith(Holders()[values[i]]->Picture()));
    }
  }
  // Counts every change of a display digit's picture from now on.
  void CountPictureChanges() {
    for (TImage* digit : Digits()) {
      std::function<void()> layerHook = digit->Picture().OnChange;
      digit->Picture().OnChange = [this, layerHook] {
        ++pictureChanges;
        if (layerHook) {
          layerHook();
        }
      };
    }
  }
  int pictureChanges = 0;
};

struct TextCase {
  const char* name;
  const char* text;
  std::array<int, 8> digits;
};

const TextCase kTexts[] = {
    {"zeros", "00:00:00.00", {0, 0, 0, 0, 0, 0, 0, 0}},
    {"every place its digit", "12:34:56.78", {1, 2, 3, 4, 5, 6, 7, 8}},
    {"flash of a finished countdown", "88:88:88:88", {8, 8, 8, 8, 8, 8, 8, 8}},
    {"empty flash of a reached alarm", "", {0, 0, 0, 0, 0, 0, 0, 0}},
    {"clock text, blanks in the hundredths", "14:05:09:  ", {1, 4, 0, 5, 0, 9, 0, 0}},
    {"places past the end", "12", {1, 2, 0, 0, 0, 0, 0, 0}},
    {"places, not fields", "100:40:39.99", {1, 0, 0, 4, 0, 3, 0, 9}},
    {"letters", "ab:cd:ef.gh", {0, 0, 0, 0, 0, 0, 0, 0}},
    {"signs and blanks read as 0", "-+: 9:+-.9-", {0, 0, 0, 9, 0, 0, 9, 0}},
};

TEST_F(ShowDigitsTest, EachTextGivesItsDigitsAndTheTitle) {
  // Run in a row on one window, so each case also starts from the previous one's digits.
  for (const TextCase& c : kTexts) {
    SCOPED_TRACE(c.name);
    Show(c.text);
    ExpectDigits(c.digits);
    EXPECT_EQ(Application->Title(), c.text);
  }
}

TEST_F(ShowDigitsTest, SameTextAgainChangesNoPictureButSetsTheTitle) {
  Show("12:34:56.78");
  CountPictureChanges();
  Application->SetTitle("Velsora 1.0");
  Show("12:34:56.78");
  EXPECT_EQ(pictureChanges, 0);
  EXPECT_EQ(Application->Title(), "12:34:56.78");
  ExpectDigits({1, 2, 3, 4, 5, 6, 7, 8});
}

TEST_F(ShowDigitsTest, OnlyChangedDigitsTakeANewPicture) {
  Show("12:34:56.78");
  CountPictureChanges();
  Show("12:34:56.90");
  EXPECT_EQ(pictureChanges, 2);
  Show("12:34:57.90");
  EXPECT_EQ(pictureChanges, 3);
  ExpectDigits({1, 2, 3, 4, 5, 7, 9, 0});
}

TEST_F(ShowDigitsTest, HoldersKeepTheirPictures) {
  std::array<const vcl::BitmapData*, 10> before{};
  for (std::size_t d = 0; d < before.size(); ++d) {
    before[d] = Holders()[d]->Picture().Data();
  }
  Show("12:34:56.78");
  Show("90:00:00.00");
  for (std::size_t d = 0; d < before.size(); ++d) {
    EXPECT_EQ(Holders()[d]->Picture().Data(), before[d]) << d;
  }
}

}  // namespace
