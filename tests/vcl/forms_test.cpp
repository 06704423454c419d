// Forms: where the window first comes up, its border, the client area under the menu
// bar, the first focus and closing.
#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <vector>

#include "vcl/buttons.h"
#include "vcl/internal/placement.h"
#include "vcl/layer_fixture.h"

namespace {

using layer_test::SolidPicture;

// One row along a single axis: the screen's extent, the window's extent and the expected position.
struct Centring {
  int screen;
  int size;
  int offset;
};

TEST(PlacementTest, CentresTheOuterSizeAndRaisesANegativePlaceToZero) {
  // The offset is half the space left over: (640 - 200) / 2 = 220, and for 641 the half pixel is
  // dropped, which again gives 220. A window larger than the screen, 200 on 100, would start at
  // -50 and is put at 0, so its top left corner stays reachable.
  const std::vector<Centring> cases = {
      {640, 200, 220}, {480, 122, 179}, {800, 200, 300}, {600, 122, 239}, {641, 200, 220},
      {201, 200, 0},   {200, 200, 0},   {100, 200, 0},   {0, 122, 0},
  };
  for (const Centring& c : cases) {
    EXPECT_EQ(vcl::CentredOffset(c.screen, c.size), c.offset) << c.screen << " " << c.size;
  }
}

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetCaption("Velsora 1.0");
    form.SetClientSize(192, 76);
    // The outer size serves to centre the window. The window itself measures the client area plus
    // the menu bar, as the client area test shows.
    form.SetOuterSize(200, 122);
    form.SetBorderIcons(vcl::biSystemMenu | vcl::biMinimize);
  }
  vcl::TForm form{nullptr};
};

TEST_F(FormTest, FirstShowCentresTheOuterSizeLaterShowsKeepThePlace) {
  const QRect screen = form.Handle()->screen()->geometry();
  form.Show();
  const QPoint centred(vcl::CentredOffset(screen.width(), 200),
                       vcl::CentredOffset(screen.height(), 122));
  EXPECT_EQ(form.Handle()->pos(), centred);
  // Moves the window away from the centre, so that a second centring by the later Show would be
  // noticed.
  form.Handle()->move(10, 20);
  form.Close();
  form.Show();
  EXPECT_EQ(form.Handle()->pos(), QPoint(10, 20));
}

TEST_F(FormTest, BorderHasSystemMenuAndMinimiseButNoMaximiseBox) {
  const Qt::WindowFlags flags = form.Handle()->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(form.Handle()->windowTitle(), QStringLiteral("Velsora 1.0"));
}

TEST_F(FormTest, ClientAreaLiesUnderTheMenuBarAndKeepsItsSize) {
  auto* menu = new vcl::TMainMenu(&form);
  form.SetMenu(menu);
  auto* item = new vcl::TMenuItem(&form);
  item->SetCaption("&File");
  menu->Add(item);
  form.Show();
  // The height of the bar depends on the widget style, so it is measured after showing and not
  // assumed.
  const int bar = menu->Handle()->height();
  EXPECT_GT(bar, 0);
  EXPECT_EQ(form.ClientHandle()->geometry(), QRect(0, bar, 192, 76));
  // The window grows by the bar's height; the client area gives up none of its 76 pixels.
  EXPECT_EQ(form.Handle()->size(), QSize(192, bar + 76));
  // Without a menu the client area moves back up to the top, again at its full size.
  form.SetMenu(nullptr);
  EXPECT_EQ(form.ClientHandle()->geometry(), QRect(0, 0, 192, 76));
}

TEST_F(FormTest, FirstFocusGoesToTheActiveControl) {
  std::vector<vcl::TButton*> buttons;
  for (int i = 0; i < 2; ++i) {
    buttons.push_back(new vcl::TButton(&form));
    buttons.back()->SetParent(&form);
    buttons.back()->SetBounds(5 + 60 * i, 48, 55, 24);
    buttons.back()->SetTabStop(true);
  }
  // The second button is chosen because the first would be the natural start of the tab order, so
  // the focus must come from this call.
  form.SetActiveControl(buttons[1]);
  form.Show();
  // A widget gets the keyboard focus only in an active window, so the check has to wait for that.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Handle()));
  EXPECT_TRUE(buttons[1]->Focused());
}

TEST_F(FormTest, ButtonWithoutTabStopTakesNoTabFocus) {
  std::vector<vcl::TButton*> buttons;
  for (int i = 0; i < 3; ++i) {
    buttons.push_back(new vcl::TButton(&form));
    buttons.back()->SetParent(&form);
    buttons.back()->SetBounds(5 + 60 * i, 48, 55, 24);
    // The tab order runs against the order of creation: button 2 gets 0, button 1 gets 1 and
    // button 0 gets 2. Button 1 is then left out as a tab stop. From button 2, Tab therefore skips
    // to button 0, and the next Tab wraps round to button 2.
    buttons.back()->SetTabOrder(2 - i);
    buttons.back()->SetTabStop(i != 1);
  }
  form.SetActiveControl(buttons[2]);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Handle()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(buttons[0]->Focused());
  // The focus widget is asked for anew, as the first Tab has moved the focus.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(buttons[2]->Focused());
}

TEST_F(FormTest, SpacePressesTheFocusedButton) {
  auto* button = new vcl::TButton(&form);
  button->SetParent(&form);
  button->SetBounds(5, 48, 55, 24);
  button->SetTabStop(true);
  int clicks = 0;
  button->OnClick = [&](vcl::TObject* sender) {
    EXPECT_EQ(sender, button);
    ++clicks;
  };
  form.SetActiveControl(button);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Handle()));
  QTest::keyClick(button->Handle(), Qt::Key_Space);
  EXPECT_EQ(clicks, 1);
  // Once disabled, the button ignores a real mouse click, so the count stays at 1.
  button->SetEnabled(false);
  QTest::mouseClick(button->Handle(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(FormTest, CloseHidesTheWindow) {
  form.Show();
  EXPECT_TRUE(form.Visible());
  form.Close();
  EXPECT_FALSE(form.Visible());
  // The form's own state and that of the Qt window behind it must agree.
  EXPECT_FALSE(form.Handle()->isVisible());
}

TEST_F(FormTest, IconComesFromThePicture) {
  form.SetIcon(SolidPicture(32, 32, qRgb(0, 128, 0)));
  // Checks only that an icon was set, not its pixels.
  EXPECT_FALSE(form.Handle()->windowIcon().isNull());
}

}  // namespace
