// The digit framed by F2 when Options > Clock hides the hundredths, on the real window
// with real keys: the frame goes to the seconds' units, where it is drawn and where the
// arrows count, so the preset stored is the one the strip shows. A frame on a digit
// that stays shown stays where it is.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>
#include <vector>

#include "support/row_name.h"
#include "timekeeping/run_fixture.h"
#include "vcl/mark.h"

namespace {

struct FramedRow {
  const char* name;
  std::vector<Qt::Key> framing;  // after F2, which frames the hundredths' units
  const char* framedBefore;      // the digit's place, as the strip's fields name them
  const char* framedAfter;       // with the hundredths hidden
  const char* stored;            // after Up three times and a store
};

class FramedDigitTest : public RunTest, public testing::WithParamInterface<FramedRow> {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
  }
  void Press(Qt::Key key) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : form->Handle(), key);
  }
  const char* Framed() const {
    const TGraphicControl* framed = vcl::Mark(*form->pnDisplay);
    const char* names[] = {"h1", "h0", "m1", "m0", "s1", "s0", "l1", "l0"};
    const std::array<TImage*, 8> digits = form->StripDigits();
    for (std::size_t i = 0; i < digits.size(); ++i) {
      if (digits[i] == framed) {
        return names[i];
      }
    }
    return "none";
  }
  // The frame's lime on the four corners of the framed digit, as drawn on the strip.
  bool DrawnOnFramed() {
    const QImage strip = form->pnDisplay->ClientHandle()->grab().toImage();
    const TGraphicControl* framed = vcl::Mark(*form->pnDisplay);
    const QRect box(framed->Left(), framed->Top(), framed->Width(), framed->Height());
    for (const QPoint corner :
         {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
      if (strip.pixelColor(corner) != QColor(0, 255, 0)) {
        return false;
      }
    }
    return true;
  }
};

TEST_P(FramedDigitTest, TheKeysCountOnlyTheDigitTheFrameIsSeenOn) {
  const FramedRow& row = GetParam();
  Press(Qt::Key_F2);
  for (Qt::Key key : row.framing) {
    Press(key);
  }
  ASSERT_STREQ(Framed(), row.framedBefore);
  form->mnTime->Click();
  EXPECT_STREQ(Framed(), row.framedAfter);
  EXPECT_TRUE(DrawnOnFramed());
  for (int i = 0; i < 3; ++i) {
    Press(Qt::Key_Up);
  }
  form->mnAlarm->Click();
  EXPECT_EQ(PresetText, row.stored);
  EXPECT_EQ(Digits(), row.stored);
  // Showing the hundredths again leaves the frame where it is.
  form->mnTime->Click();
  EXPECT_STREQ(Framed(), row.framedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FramedDigitTest,
    testing::Values(FramedRow{"HundredthsUnits", {}, "l0", "s0", "00:00:03.00"},
                    FramedRow{"HundredthsTens", {Qt::Key_Left}, "l1", "s0", "00:00:03.00"},
                    FramedRow{"HundredthsSetBeforeHiding",
                              {Qt::Key_Up, Qt::Key_Left, Qt::Key_Down},
                              "l1",
                              "s0",
                              "00:00:03.91"},
                    FramedRow{"SecondsTensStay",
                              {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left},
                              "s1",
                              "s1",
                              "00:00:30.00"},
                    FramedRow{"HoursTensStay",
                              {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
                               Qt::Key_Left, Qt::Key_Left},
                              "h1",
                              "h1",
                              "30:00:00.00"}),
    RowName());

// Without a frame, hiding the hundredths frames nothing.
TEST_F(RunTest, HidingTheHundredthsFramesNothingWhenNoDigitIsFramed) {
  form->mnTime->Click();
  EXPECT_EQ(vcl::Mark(*form->pnDisplay), nullptr);
}

}  // namespace
