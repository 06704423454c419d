// The keyboard on the real window: Enter presses the focused button as Space does; the
// About view takes the focus to OK and gives it back; L does what a click on Lap does;
// F2, the arrows, + and - edit the preset on the digits as the mouse buttons do, with a
// lime frame on the digit being edited; none of the preset keys does anything during a
// run or under the About view.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <string>
#include <vector>

#include "timekeeping/run_fixture.h"
#include "vcl/mark.h"

namespace {

class KeyboardTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
  }
  // Keys go where the user's would: to the focused widget.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : form->Handle(), key, modifiers);
  }
  void Type(const std::vector<Qt::Key>& keys) {
    for (Qt::Key key : keys) {
      Press(key);
    }
  }
  TImage* Edited() const { return static_cast<TImage*>(vcl::Mark(*form->pnDisplay)); }
  QImage Strip() const { return form->pnDisplay->ClientHandle()->grab().toImage(); }
  // The pixels that differ between two pictures of the strip, as a box.
  static QRect Changed(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        if (a.pixel(x, y) != b.pixel(x, y)) {
          box |= QRect(x, y, 1, 1);
        }
      }
    }
    return box;
  }
};

TEST_F(KeyboardTest, EnterOnStartStartsAndStopsARun) {
  for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    ASSERT_TRUE(form->btStart->Focused());
    Press(enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(form->Running(), 1);
    EXPECT_EQ(form->btStart->Caption(), "Stop");
    Press(enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(form->Running(), 0);
  }
  Press(Qt::Key_Tab);
  DisplayText = "12:34:56.78";
  form->ShowDigits(form);
  Press(Qt::Key_Return);  // on Reset
  EXPECT_EQ(Digits(), "00:00:00.00");
}

TEST_F(KeyboardTest, TheAboutViewIsLeftWithSpaceOrEnterOnOkWithoutStartingARun) {
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    form->mnAbout->Click();
    EXPECT_TRUE(form->btOK->Focused());
    // Tab reaches nothing under the view.
    Press(Qt::Key_Tab);
    EXPECT_TRUE(form->btOK->Focused());
    Press(key);
    EXPECT_FALSE(form->pnAbout->Visible());
    EXPECT_FALSE(form->btOK->Visible());
    EXPECT_EQ(form->Running(), 0);
    EXPECT_TRUE(form->btStart->Focused());
  }
  // The focus goes back to where it was, and Tab goes on between Start and Reset.
  Press(Qt::Key_Tab);
  ASSERT_TRUE(form->btReset->Focused());
  form->mnAbout->Click();
  Press(Qt::Key_Space);
  EXPECT_TRUE(form->btReset->Focused());
  Press(Qt::Key_Tab);
  EXPECT_TRUE(form->btStart->Focused());
}

TEST_F(KeyboardTest, LDoesWhatAClickOnLapDoesExceptUnderTheAboutView) {
  Press(Qt::Key_L);
  EXPECT_TRUE(form->btHold->Down());
  Start();
  Press(Qt::Key_L);
  EXPECT_FALSE(form->btHold->Down());
  Press(Qt::Key_L);
  Tick();
  EXPECT_EQ(Digits(), "00:00:00.00");  // held, as Lap holds them
  Stop();
  EXPECT_FALSE(form->btHold->Down());
  form->mnAbout->Click();
  Press(Qt::Key_L);
  EXPECT_FALSE(form->btHold->Down());
  Press(Qt::Key_L, Qt::ControlModifier);
  EXPECT_FALSE(form->btHold->Down());
}

TEST_F(KeyboardTest, APresetTypedOnTheDigitsIsStoredByTheMenuItem) {
  Press(Qt::Key_F2);
  EXPECT_EQ(Edited(), form->l0);
  // 12:34:56.78 from the right: up to 8, left, up to 7, ... and down where shorter.
  const std::vector<int> values = {1, 2, 3, 4, 5, 6, 7, 8};
  for (int place = 7; place >= 0; --place) {
    const int value = values[static_cast<std::size_t>(place)];
    for (int i = 0; i < (value <= 5 ? value : 10 - value); ++i) {
      Press(value <= 5 ? (i % 2 == 0 ? Qt::Key_Up : Qt::Key_Plus)
                       : (i % 2 == 0 ? Qt::Key_Down : Qt::Key_Minus));
    }
    Press(Qt::Key_Left);
  }
  EXPECT_EQ(Edited(), form->h1);  // stays at the left end
  EXPECT_EQ(Digits(), "12:34:56.78");
  Press(Qt::Key_Return);
  EXPECT_EQ(Edited(), nullptr);
  EXPECT_EQ(PresetText, "00:00:00.00");  // stored only by the menu item
  form->mnAlarm->Click();
  EXPECT_EQ(PresetText, "12:34:56.78");
  EXPECT_EQ(form->mnAlarm->Caption(), "12:34:56.78");
}

TEST_F(KeyboardTest, DigitKeysWrapWithoutCarryAndMoveAmongTheShownDigits) {
  Press(Qt::Key_F2);
  Type({Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up});
  EXPECT_EQ(Digits(), "00:00:00.91");
  Press(Qt::Key_Escape);
  EXPECT_EQ(Edited(), nullptr);
  Type({Qt::Key_Up, Qt::Key_Left});  // no longer editing: the digits stay
  EXPECT_EQ(Digits(), "00:00:00.91");
  // In clock mode the hundredths are hidden: editing starts on the seconds' units.
  form->mnTime->Click();
  Press(Qt::Key_F2);
  EXPECT_EQ(Edited(), form->s0);
  Press(Qt::Key_Right);
  EXPECT_EQ(Edited(), form->s0);
  Press(Qt::Key_Up);
  EXPECT_EQ(Digits(), "00:00:01.91");
}

TEST_F(KeyboardTest, TheEditedDigitWearsALimeFrameAndNothingElseChanges) {
  const QImage before = Strip();
  Press(Qt::Key_F2);
  const QImage framed = Strip();
  const QRect l0(form->l0->Left(), form->l0->Top(), form->l0->Width(), form->l0->Height());
  EXPECT_TRUE(l0.contains(Changed(before, framed))) << "changed outside l0";
  for (const QPoint corner : {l0.topLeft(), l0.topRight(), l0.bottomLeft(), l0.bottomRight()}) {
    EXPECT_EQ(framed.pixelColor(corner), QColor(0, 255, 0));
  }
  Press(Qt::Key_Left);
  const QRect l1(form->l1->Left(), form->l1->Top(), form->l1->Width(), form->l1->Height());
  EXPECT_EQ(Strip().pixelColor(l1.topRight()), QColor(0, 255, 0));
  Press(Qt::Key_Escape);
  EXPECT_TRUE(Changed(before, Strip()).isEmpty());
}

TEST_F(KeyboardTest, PresetKeysDoNothingDuringARunOrUnderTheAboutView) {
  Start();
  Type({Qt::Key_F2, Qt::Key_Up, Qt::Key_Plus, Qt::Key_Left, Qt::Key_Down});
  EXPECT_EQ(Edited(), nullptr);
  Stop();
  EXPECT_EQ(Digits(), "00:00:00.00");
  form->mnAbout->Click();
  Type({Qt::Key_F2, Qt::Key_Up});
  EXPECT_EQ(Edited(), nullptr);
  Press(Qt::Key_Space);
  // A run started while editing (by a click on Start) ends the editing.
  Press(Qt::Key_F2);
  ASSERT_EQ(Edited(), form->l0);
  QTest::mouseClick(form->btStart->Handle(), Qt::LeftButton);
  EXPECT_EQ(form->Running(), 1);
  EXPECT_EQ(Edited(), nullptr);
  Type({Qt::Key_Up, Qt::Key_Up});
  Stop();
  EXPECT_EQ(form->l0->Tag, 0);
}

}  // namespace
