// Mouse input through the real window: presses on pictures, the speed button's toggle,
// and panels that pass no press while disabled.
#include <QPixmap>
#include <vector>

#include "vcl/buttons.h"
#include "vcl/image.h"
#include "vcl/layer_fixture.h"
#include "vcl/win_control.h"

namespace {

using layer_test::ShownFormTest;
using layer_test::SolidPicture;
using vcl::TImage;
using vcl::TMouseButton;
using vcl::TShiftState;

// The arguments of one OnMouseDown call, with x and y as the handler got them.
struct Press {
  vcl::TObject* sender;
  TMouseButton button;
  TShiftState shift;
  int x;
  int y;
};

class MouseTest : public ShownFormTest {
 protected:
  // Makes a picture that fills its bounds and appends its presses to the shared list, so the order
  // of entries is the order in which presses arrived, whichever picture got them.
  TImage* Image(vcl::TWinControl* parent, vcl::TRect bounds) {
    auto* image = new TImage(form);
    image->SetParent(parent);
    image->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    image->SetPicture(SolidPicture(bounds.Width, bounds.Height, qRgb(9, 9, 9)));
    image->OnMouseDown = [this](vcl::TObject* sender, TMouseButton button, TShiftState shift, int x,
                                int y) {
      presses.push_back({sender, button, shift, x, y});
    };
    return image;
  }
  // A point of the form's client area, in the coordinates of its window.
  QPoint InWindow(int x, int y) const {
    // The client area does not start at the window's top left corner when something lies above it,
    // so points are mapped before they are sent to the window.
    return form->ClientHandle()->mapTo(form->Handle(), QPoint(x, y));
  }
  // Events sent to the native window pass through Qt's own search for the widget under the point,
  // as real input does. Events sent to a widget would skip it.
  QWindow* Window() const { return form->Handle()->windowHandle(); }
  void Click(Qt::MouseButton button, int x, int y) {
    QTest::mouseClick(Window(), button, {}, InWindow(x, y));
  }
  std::vector<Press> presses;
};

// The picture's corner (20, 10) is taken off each point: (25, 12) gives (5, 2), (49, 39) gives
// (29, 29), its last pixel, and (20, 10) gives (0, 0), its first.
TEST_F(MouseTest, EachButtonPressesThePictureOnceAtItsOwnCoordinates) {
  TImage* image = Image(form, {20, 10, 30, 30});
  Click(Qt::LeftButton, 25, 12);
  Click(Qt::RightButton, 49, 39);
  Click(Qt::MiddleButton, 20, 10);
  ASSERT_EQ(presses.size(), 3u);
  const std::vector<std::tuple<TMouseButton, int, int>> expected = {{TMouseButton::mbLeft, 5, 2},
                                                                    {TMouseButton::mbRight, 29, 29},
                                                                    {TMouseButton::mbMiddle, 0, 0}};
  for (std::size_t i = 0; i < presses.size(); ++i) {
    EXPECT_EQ(presses[i].sender, image);
    EXPECT_EQ(std::make_tuple(presses[i].button, presses[i].x, presses[i].y), expected[i]);
    // The clicks follow each other closely but use different buttons, so none of them may be
    // marked as double.
    EXPECT_EQ(presses[i].shift & vcl::ssDouble, 0u);
  }
}

TEST_F(MouseTest, DoubleClickCountsAsTwoPressesTheSecondMarkedDouble) {
  Image(form, {20, 10, 30, 30});
  QTest::mouseDClick(Window(), Qt::LeftButton, {}, InWindow(30, 20));
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_EQ(presses[0].shift & vcl::ssDouble, 0u);
  EXPECT_NE(presses[1].shift & vcl::ssDouble, 0u);
  EXPECT_EQ(presses[1].button, TMouseButton::mbLeft);
}

// The pictures overlap in columns 20 to 39, so x = 30 lies in both. The later one wins until it is
// hidden, and then the same point reaches the lower one.
TEST_F(MouseTest, TopmostVisiblePictureUnderThePointGetsThePress) {
  TImage* lower = Image(form, {0, 0, 40, 40});
  TImage* upper = Image(form, {20, 0, 40, 40});
  Click(Qt::LeftButton, 30, 5);
  upper->SetVisible(false);
  Click(Qt::LeftButton, 30, 5);
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_EQ(presses[0].sender, upper);
  EXPECT_EQ(presses[1].sender, lower);
}

// The point (15, 5) lies on the digit, on its panel and on the picture beneath. While the panel is
// disabled the press must stop there, neither going down to the digit nor falling through to the
// form's picture.
TEST_F(MouseTest, DisabledPanelPassesNoPressToItsPicturesNorToWhatLiesBeneath) {
  Image(form, {0, 0, 100, 40});  // beneath the panel, on the form
  auto* panel = new vcl::TPanel(form);
  panel->SetParent(form);
  panel->SetBounds(0, 0, 100, 40);
  TImage* digit = Image(panel, {10, 0, 20, 40});
  panel->SetEnabled(false);
  Click(Qt::LeftButton, 15, 5);
  // Sent straight to the panel's widget, past the search for the widget under the point.
  QTest::mouseClick(panel->Handle(), Qt::LeftButton, {}, QPoint(15, 5));
  EXPECT_TRUE(presses.empty());
  panel->SetEnabled(true);
  Click(Qt::LeftButton, 15, 5);
  // Exactly one press: the enabled panel gives it to its digit and still hides the picture
  // beneath.
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].sender, digit);
}

// Puts the button in a group with AllowAllUp on, so that a click can both press it and let it up
// again.
class SpeedButtonTest : public MouseTest {
 protected:
  void SetUp() override {
    MouseTest::SetUp();
    button = new vcl::TSpeedButton(form);
    button->SetParent(form);
    button->SetBounds(70, 48, 55, 24);
    button->SetCaption("Lap");
    button->SetGroupIndex(1);
    button->SetAllowAllUp(true);
  }
  // Cuts the button's rectangle out of the client widget's image; it must match the bounds given
  // in SetUp.
  QImage Face() const { return form->ClientHandle()->grab(QRect(70, 48, 55, 24)).toImage(); }
  vcl::TSpeedButton* button = nullptr;
};

TEST_F(SpeedButtonTest, LeftClickReleasedOverItFlipsDownAndItStays) {
  Click(Qt::LeftButton, 80, 60);
  EXPECT_TRUE(button->Down());
  Click(Qt::LeftButton, 120, 50);
  EXPECT_FALSE(button->Down());
}

TEST_F(SpeedButtonTest, RightButtonDoesNothing) {
  Click(Qt::RightButton, 80, 60);
  EXPECT_FALSE(button->Down());
}

// The press at (80, 60) is on the button, but the release at (150, 10) is not, so no click is
// completed.
TEST_F(SpeedButtonTest, ReleaseOutsideTheButtonDoesNothing) {
  QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(80, 60));
  QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(150, 10));
  EXPECT_FALSE(button->Down());
}

// The button is alone in its group, so letting it up would leave no button of the group down.
TEST_F(SpeedButtonTest, WithoutAllowAllUpASecondClickKeepsItDown) {
  button->SetAllowAllUp(false);
  Click(Qt::LeftButton, 80, 60);
  Click(Qt::LeftButton, 80, 60);
  EXPECT_TRUE(button->Down());
}

// Compares whole images: down must differ from up, and going up again must restore every pixel.
TEST_F(SpeedButtonTest, DownButtonIsDrawnSunken) {
  const QImage up = Face();
  button->SetDown(true);
  EXPECT_NE(Face(), up);
  button->SetDown(false);
  EXPECT_EQ(Face(), up);
}

}  // namespace
