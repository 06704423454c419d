// Disabled controls look greyed: their captions take the style's disabled text colour,
// read from the palette, on the real widgets grabbed as they paint.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include "support/main_form_fixture.h"

namespace {

// How many pixels inside the box (the frame left out) have exactly this colour.
int PixelsOf(const QImage& image, const QRect& box, QColor colour) {
  int count = 0;
  const QRect inside = box.adjusted(4, 4, -4, -4);
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    }
  }
  return count;
}

QColor DisabledText() {
  return QApplication::palette("QPushButton").color(QPalette::Disabled, QPalette::ButtonText);
}

// Strokes of the bold caption reach full cover over a few pixels at least.
constexpr int kCaptionPixels = 5;

class GreyedControlsTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Handle()));
    ASSERT_NE(DisabledText().rgb(), QColor(Qt::black).rgb());
  }
  // The caption colour is the font's black.
  void ExpectCaptionColour(const QImage& image, const QRect& box, bool enabled) {
    const QColor black(Qt::black);
    EXPECT_EQ(PixelsOf(image, box, black) >= kCaptionPixels, enabled);
    EXPECT_EQ(PixelsOf(image, box, DisabledText()) >= kCaptionPixels, !enabled);
  }
};

TEST_F(GreyedControlsTest, ResetIsGreyedDuringARunAndBlackAgainAfterStop) {
  QWidget* reset = form->btReset->Handle();
  ExpectCaptionColour(reset->grab().toImage(), reset->rect(), true);
  form->btStartClick(form->btStart);
  ASSERT_FALSE(form->btReset->Enabled());
  ExpectCaptionColour(reset->grab().toImage(), reset->rect(), false);
  form->btStartClick(form->btStart);
  ASSERT_TRUE(form->btReset->Enabled());
  ExpectCaptionColour(reset->grab().toImage(), reset->rect(), true);
}

// Lap is never disabled by the program, but the layer draws a disabled one greyed too,
// on the surface it is painted on.
TEST_F(GreyedControlsTest, ADisabledSpeedButtonIsGreyed) {
  const TRect bounds = form->btHold->BoundsRect();
  const QRect box(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  QWidget* surface = form->ClientHandle();
  ExpectCaptionColour(surface->grab().toImage(), box, true);
  form->btHold->SetEnabled(false);
  ExpectCaptionColour(surface->grab().toImage(), box, false);
  form->btHold->SetEnabled(true);
}

}  // namespace
