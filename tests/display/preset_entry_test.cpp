// Preset entry with real mouse events on the digit panel's widget, and the store into
// PresetText and the preset menu item's caption.
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "support/fake_services.h"
#include "support/main_form_fixture.h"
#include "vcl/application.h"
#include "vcl/image.h"
#include "vcl/services.h"

namespace {

// A point inside each component, clear of any neighbour painted over it.
const QPoint kH1{16, 20}, kH0{36, 20}, kM1{66, 20}, kM0{86, 20}, kS1{116, 20}, kS0{136, 20},
    kL1{158, 25}, kL0{177, 25};
// With the built-in artwork, s0 ends at 146 and l1 begins at 150, so x = 148 can hit only the
// point.
const QPoint kColon1{50, 20}, kColon2{100, 20}, kPoint{148, 39}, kSpacer{3, 20};

// Mouse events go to the panel's one widget, so a press finds its digit purely by position. Tests
// then read the outcome from the digits' Tags and pictures.
class PresetEntryTest : public MainFormTest {
 protected:
  QWidget* Panel() const { return form->pnDisplay->Handle(); }
  // Each click is a press and a release, so times = 3 gives three separate steps.
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton, int times = 1) {
    for (int i = 0; i < times; ++i) {
      QTest::mouseClick(Panel(), button, {}, at);
    }
  }
  // Left to right, in the order the places take in the stored text; Tags() uses the same indexes.
  std::array<TImage*, 8> Digits() const {
    return {form->h1, form->h0, form->m1, form->m0, form->s1, form->s0, form->l1, form->l0};
  }
  std::array<int, 8> Tags() const {
    std::array<int, 8> tags{};
    for (std::size_t i = 0; i < tags.size(); ++i) {
      tags[i] = Digits()[i]->Tag;
    }
    return tags;
  }
  // The digit shows the holder of its Tag.
  void ExpectShowsItsTag(const TImage* digit) {
    // The index is the digit value, so the Tag picks its holder directly.
    const std::array<TImage*, 10> holders = {form->i0, form->i1, form->i2, form->i3, form->i4,
                                             form->i5, form->i6, form->i7, form->i8, form->i9};
    // These bounds must hold before the Tag is used as an index. A failure leaves only this
    // helper, and the calling test runs on.
    ASSERT_GE(digit->Tag, 0);
    ASSERT_LE(digit->Tag, 9);
    EXPECT_TRUE(digit->Picture().SharesPixelsWith(holders[digit->Tag]->Picture())) << digit->Name;
  }
};

struct StepCase {
  const char* name;
  int from;
  Qt::MouseButton button;
  int to;
};

TEST_F(PresetEntryTest, APressStepsTheDigitItHits) {
  const StepCase cases[] = {
      {"left counts up", 3, Qt::LeftButton, 4},
      {"left wraps 9 to 0", 9, Qt::LeftButton, 0},
      {"right counts down", 3, Qt::RightButton, 2},
      {"right wraps 0 to 9", 0, Qt::RightButton, 9},
      {"middle acts as left", 9, Qt::MiddleButton, 0},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Setting the Tag alone leaves the old picture in place, so the picture check below passes
    // only if the press itself updated it.
    form->m0->Tag = c.from;
    Press(kM0, c.button);
    EXPECT_EQ(form->m0->Tag, c.to);
    ExpectShowsItsTag(form->m0);
  }
}

TEST_F(PresetEntryTest, ADoubleClickCountsUpByTwo) {
  // A real double-click reaches the widget as press, release, double-click, release.
  QTest::mouseClick(Panel(), Qt::LeftButton, {}, kH0);
  // The click above supplied the first press and release; this adds the double-click event and the
  // next line its release. The press and the double-click count one each, taking h0 from 0 to 2.
  QTest::mouseDClick(Panel(), Qt::LeftButton, {}, kH0);
  QTest::mouseRelease(Panel(), Qt::LeftButton, {}, kH0);
  EXPECT_EQ(form->h0->Tag, 2);
  ExpectShowsItsTag(form->h0);
}

TEST_F(PresetEntryTest, ColonsPointAndSpacerTakeNoPresses) {
  for (const QPoint at : {kColon1, kColon2, kPoint, kSpacer}) {
    Press(at, Qt::LeftButton);
    Press(at, Qt::RightButton);
  }
  // A new form starts with every Tag at 0, so a value-initialised array is the untouched state.
  EXPECT_EQ(Tags(), (std::array<int, 8>{}));
  for (const TImage* digit : Digits()) {
    ExpectShowsItsTag(digit);
  }
}

TEST_F(PresetEntryTest, TenPressesComeRoundWithNoCarry) {
  for (int i = 1; i <= 10; ++i) {
    Press(kS0);
    // The tenth press gives 10 % 10 = 0. s1 is checked after every press, so a carry at that wrap
    // would show at once.
    EXPECT_EQ(form->s0->Tag, i % 10);
    EXPECT_EQ(form->s1->Tag, 0);
  }
  ExpectShowsItsTag(form->s0);
}

TEST_F(PresetEntryTest, StoreFormatsWhatTheDigitsShow) {
  const std::array<QPoint, 8> places = {kH1, kH0, kM1, kM0, kS1, kS0, kL1, kL0};
  for (std::size_t i = 0; i < places.size(); ++i) {
    // The place at index i gets i + 1 presses: h1 one, l0 eight. All eight values differ, so two
    // places swapped in the stored text would be noticed.
    Press(places[i], Qt::LeftButton, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(PresetText, ShortString("00:00:00.00"));  // a press stores nothing
  form->mnAlarm->Click();
  EXPECT_EQ(PresetText, ShortString("12:34:56.78"));
  EXPECT_EQ(form->mnAlarm->Caption(), "12:34:56.78");
}

TEST_F(PresetEntryTest, MinutesAndSecondsTensGoUpToNine) {
  for (const QPoint at : {kM1, kM0, kS1, kS0, kL1, kL0}) {
    // One right press takes 0 to 9. The hours are left alone, and the tens of minutes and seconds
    // are not held to 5.
    Press(at, Qt::RightButton);
  }
  form->mnAlarm->Click();
  EXPECT_EQ(PresetText, ShortString("00:99:99.99"));
  EXPECT_EQ(form->mnAlarm->Caption(), "00:99:99.99");
}

TEST_F(PresetEntryTest, AnotherSenderIsAnInvalidTypecastAndChangesNothing) {
  std::vector<std::string> messages;
  // The services are replaced until the end of this scope; messages is declared first so that it
  // outlives them.
  vcl::ScopedServices scoped(RecordingErrorMessages(messages));
  const vcl::BitmapData* shown = form->h1->Picture().Data();
  Application->Dispatch(
      [this] { form->DisplayDown(form->pnDisplay, TMouseButton::mbLeft, 0, 0, 0); });
  EXPECT_EQ(messages, std::vector<std::string>{"Invalid class typecast."});
  EXPECT_EQ(form->pnDisplay->Tag, 0);
  EXPECT_EQ(Tags(), (std::array<int, 8>{}));
  // Comparing the data pointer shows that the picture was not even reassigned.
  EXPECT_EQ(form->h1->Picture().Data(), shown);
}

TEST_F(PresetEntryTest, HiddenHundredthsTakeNoPressesAndKeepTheirValues) {
  Press(kL1, Qt::LeftButton, 3);
  Press(kL0, Qt::LeftButton, 4);
  form->mnTime->Click();  // clock mode hides l1, l0 and the point
  // If these presses were taken, l1 would go to 4 and l0 to 3.
  Press(kL1);
  Press(kL0, Qt::RightButton);
  EXPECT_EQ(form->l1->Tag, 3);
  EXPECT_EQ(form->l0->Tag, 4);
  form->mnAlarm->Click();
  // The store reads the hidden digits too, so their 34 still reaches the preset.
  EXPECT_EQ(PresetText, ShortString("00:00:00.34"));
}

TEST_F(PresetEntryTest, ADisabledPanelTakesNoPresses) {
  form->pnDisplay->SetEnabled(false);
  for (const QPoint at : {kH1, kS0, kL0}) {
    Press(at);
  }
  EXPECT_EQ(Tags(), (std::array<int, 8>{}));
}

TEST_F(PresetEntryTest, AnyTagStepsIntoTheTenDigits) {
  // Tags are plain 32-bit fields; a press on one outside 0..9 still lands on a digit.
  const std::array<int, 4> tags = {-1, -15, 2147483647, -2147483647 - 1};
  for (const int tag : tags) {
    for (const TMouseButton button : {TMouseButton::mbLeft, TMouseButton::mbRight}) {
      // Set again for each button, since the previous call has already moved the Tag into 0..9.
      form->s1->Tag = tag;
      form->DisplayDown(form->s1, button, 0, 0, 0);
      SCOPED_TRACE(testing::Message() << "from " << tag);
      ExpectShowsItsTag(form->s1);
    }
  }
}

}  // namespace
