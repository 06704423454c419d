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

QRect BoxOf(const TControl& control) {
  const TRect bounds = control.BoundsRect();
  return {bounds.Left, bounds.Top, bounds.Width, bounds.Height};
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
  // Enabled, the caption has the font's colour (black unless told); disabled, the
  // palette's disabled text colour.
  void ExpectCaptionColour(const QImage& image, const QRect& box, bool enabled,
                           QColor font = Qt::black, QColor disabled = DisabledText()) {
    EXPECT_EQ(PixelsOf(image, box, font) >= kCaptionPixels, enabled);
    EXPECT_EQ(PixelsOf(image, box, disabled) >= kCaptionPixels, !enabled);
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
  const QRect box = BoxOf(*form->btHold);
  QWidget* surface = form->ClientHandle();
  ExpectCaptionColour(surface->grab().toImage(), box, true);
  form->btHold->SetEnabled(false);
  ExpectCaptionColour(surface->grab().toImage(), box, false);
  form->btHold->SetEnabled(true);
}

// The About view's labels likewise: lime text, greyed when disabled.
TEST_F(GreyedControlsTest, ADisabledLabelIsGreyed) {
  form->mnAboutClick(form->mnAbout);
  const QRect box = BoxOf(*form->lb2).adjusted(-4, -4, 4, 4);  // PixelsOf leaves 4 out
  const QColor lime(0, 255, 0);
  const QColor disabled = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
  ASSERT_NE(disabled.rgb(), QColor(Qt::black).rgb());  // the About view's black
  QWidget* surface = form->pnAbout->ClientHandle();
  ExpectCaptionColour(surface->grab().toImage(), box, true, lime, disabled);
  form->lb2->SetEnabled(false);
  ExpectCaptionColour(surface->grab().toImage(), box, false, lime, disabled);
}

}  // namespace
