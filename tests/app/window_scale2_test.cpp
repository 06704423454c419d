// The window on a screen of device pixel ratio 2: twice the size in device pixels, the
// menu bar still whole, and the digit strip sharp: every pixel of the built-in strip
// becomes a uniform 2 x 2 block, the stretched digits included (stretched at their own
// size first, then doubled), with no blending anywhere.
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <array>
#include <vector>

#include "display/expected_strip.h"
#include "support/main_form_fixture.h"

namespace {

// Each 2 x 2 block of `twice` is one colour, the colour of that pixel of `once`.
void ExpectDoubled(const QImage& twice, const QImage& once) {
  ASSERT_EQ(twice.size(), once.size() * 2);
  for (int y = 0; y < twice.height(); ++y) {
    for (int x = 0; x < twice.width(); ++x) {
      ASSERT_EQ(twice.pixel(x, y), once.pixel(x / 2, y / 2))
          << "at x " << x << ", y " << y << " of the doubled strip";
    }
  }
}

class ScaledWindowTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Handle()));
  }
};

TEST_F(ScaledWindowTest, TheWindowIsTwiceTheSizeWithTheWholeMenuBar) {
  QWidget* window = form->Handle();
  EXPECT_EQ(window->width(), 192);  // the layout stays in logical pixels
  const QPixmap shot = window->grab();
  EXPECT_EQ(shot.devicePixelRatio(), 2.0);
  EXPECT_EQ(shot.size(), window->size() * 2);
  // The menu font scales with the rest, so the four items still fit one row.
  QMenuBar* bar = form->MainMenu->Handle();
  const QList<QAction*> items = bar->actions();
  ASSERT_EQ(items.size(), 4);
  const QRect last = bar->actionGeometry(items.back());
  EXPECT_FALSE(last.isEmpty());
  EXPECT_LE(last.right(), bar->width() - 1);
}

TEST_F(ScaledWindowTest, EveryPixelOfTheStripIsDoubled) {
  struct Case {
    const char* text;
    bool clockMode;
    std::array<int, 8> digits;
  };
  const std::vector<Case> cases = {
      {"00:00:00.00", false, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"12:34:56.78", false, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"88:88:88:88", false, {8, 8, 8, 8, 8, 8, 8, 8}},
      {"14:05:09:  ", true, {1, 4, 0, 5, 0, 9, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (form->mnTime->Checked() != c.clockMode) {
      form->mnTime->Click();
    }
    DisplayText = c.text;
    form->ShowDigits(form);
    const QImage once =
        expected::Strip(expected::kBuiltInPlaces, expected::BuiltInDigits(c.digits), c.clockMode);
    ExpectDoubled(Grab(*form->pnDisplay), once);
  }
}

}  // namespace
