// The menu bar of a 192-pixel window: every item shown, disabled items inert, check
// marks, and the F1 shortcut.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <string>
#include <vector>

#include "vcl/buttons.h"
#include "vcl/layer_fixture.h"
#include "vcl/menus.h"

namespace {

using layer_test::EventCounter;
using layer_test::ShownFormTest;
using vcl::TMenuItem;

// Builds a bar of three drop-down menus and one item, alarm, that has no children and so acts as a
// command. The handlers append their sender to clicked, which lets tests check both what ran and
// how often.
class MenuTest : public ShownFormTest {
 protected:
  void SetUp() override {
    ShownFormTest::SetUp();
    menu = new vcl::TMainMenu(form);
    form->SetMenu(menu);
    file = Item(nullptr, "&File");
    Item(file, "E&xit");
    options = Item(nullptr, "&Options");
    sound = Item(options, "&Sound");
    sound->SetChecked(true);
    Item(options, "&Clock");
    help = Item(nullptr, "&Help");
    helpMe = Item(help, "&HelpMe!");
    helpMe->SetShortCut(vcl::TShortCut::F1);
    Item(help, "About...");
    alarm = Item(nullptr, "00:00:00.00");
    Settle();
  }
  // A null parent puts the item on the bar itself. The handler is attached to items with children
  // too, so a wrongly run handler of a menu title would also show up in clicked.
  TMenuItem* Item(TMenuItem* parent, const std::string& caption) {
    auto* item = new TMenuItem(form);
    item->SetCaption(caption);
    item->OnClick = [this](vcl::TObject* sender) { clicked.push_back(sender); };
    if (parent != nullptr) {
      parent->Add(item);
    } else {
      menu->Add(item);
    }
    return item;
  }
  // Every bar row of the window, the first one first.
  std::vector<QMenuBar*> Rows() const {
    std::vector<QMenuBar*> rows;
    for (QMenuBar* bar : form->Handle()->findChildren<QMenuBar*>()) {
      // A hidden bar takes no room in the window and is not a row.
      if (!bar->isHidden()) {
        rows.push_back(bar);
      }
    }
    // The order of findChildren says nothing about position, so the rows are sorted from top to
    // bottom.
    std::sort(rows.begin(), rows.end(), [](QMenuBar* a, QMenuBar* b) { return a->y() < b->y(); });
    return rows;
  }
  // Works only for items on the bar that menu->Handle() returns, since the click point comes from
  // that bar's own geometry.
  void ClickOnBar(TMenuItem* item) {
    QMenuBar* bar = menu->Handle();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item->Action()).center());
  }
  // An item counts as whole if its rectangle is not empty and ends inside its row; QRect::right()
  // is the last column, hence width - 1. The total of 4 catches an item that is lost or stands on
  // two rows. The QToolButton is the one QMenuBar itself makes for items that don't fit.
  void ExpectEveryItemShownWhole() {
    int shown = 0;
    for (QMenuBar* row : Rows()) {
      EXPECT_TRUE(row->findChild<QToolButton*>()->isHidden()) << "an overflow button is shown";
      for (QAction* action : row->actions()) {
        const QRect place = row->actionGeometry(action);
        EXPECT_FALSE(place.isEmpty()) << action->text().toStdString();
        EXPECT_LE(place.right(), row->width() - 1) << action->text().toStdString();
        ++shown;
      }
    }
    EXPECT_EQ(shown, 4);
  }
  vcl::TMainMenu* menu = nullptr;
  TMenuItem* file = nullptr;
  TMenuItem* options = nullptr;
  TMenuItem* sound = nullptr;
  TMenuItem* help = nullptr;
  TMenuItem* helpMe = nullptr;
  TMenuItem* alarm = nullptr;
  std::vector<vcl::TObject*> clicked;
};

// The width is asserted first because whether four captions fit depends on it. The client area
// must start right below the bar and still have its full 76 pixels.
TEST_F(MenuTest, FourItemsFitOneRowOfTheWindowsWidth) {
  ASSERT_EQ(form->Handle()->width(), 192);
  ExpectEveryItemShownWhole();
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_EQ(form->ClientHeight(), 76);
  EXPECT_EQ(form->ClientHandle()->y(), menu->Handle()->height());
}

// Only the item that no longer fits moves down. The client area moves below the second row and
// keeps its height of 76, so the extra row is not taken from it. The short caption must bring
// everything back to one row.
TEST_F(MenuTest, ItemsThatDoNotFitMoveToASecondRowNotBehindAnOverflowButton) {
  alarm->SetCaption("00:00:00.00 and a long tail");
  Settle();
  ExpectEveryItemShownWhole();
  const std::vector<QMenuBar*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->actions(), QList<QAction*>{alarm->Action()});
  // QRect::bottom() is the last line of the row, so the client area starts one below it.
  EXPECT_EQ(form->ClientHandle()->y(), rows[1]->geometry().bottom() + 1);
  EXPECT_EQ(form->ClientHeight(), 76);
  alarm->SetCaption("00:00:00.00");
  Settle();
  EXPECT_EQ(Rows().size(), 1u);
  ExpectEveryItemShownWhole();
}

TEST_F(MenuTest, CommandItemOnTheBarRunsItsHandlerWhenClicked) {
  ClickOnBar(alarm);
  EXPECT_EQ(clicked, std::vector<vcl::TObject*>{alarm});
}

// Covers both kinds of bar item: alarm would run its handler, options would open a popup.
TEST_F(MenuTest, DisabledTopLevelItemCanNeitherBeChosenNorOpened) {
  alarm->SetEnabled(false);
  options->SetEnabled(false);
  ClickOnBar(alarm);
  ClickOnBar(options);
  EXPECT_TRUE(clicked.empty());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  // Bypasses the mouse: the action itself has to be disabled, not just its place on the bar.
  alarm->Action()->trigger();
  EXPECT_TRUE(clicked.empty());
}

// A checkable QAction flips its own mark when triggered. Here the handler only records the click,
// so the mark must still be there afterwards, in the item and in the action alike.
TEST_F(MenuTest, ChoosingACheckedItemLeavesTheMarkToItsHandler) {
  ASSERT_TRUE(sound->Action()->isChecked());
  sound->Action()->trigger();
  EXPECT_EQ(clicked, std::vector<vcl::TObject*>{sound});
  EXPECT_TRUE(sound->Checked());
  EXPECT_TRUE(sound->Action()->isChecked());
  sound->SetChecked(false);
  EXPECT_FALSE(sound->Action()->isChecked());
}

// The menu shows the action's shortcut at the right of the caption; the item's text
// (which a screen reader reads as its name) holds the caption alone.
TEST_F(MenuTest, ShortCutIsShownAtTheRightOfTheCaption) {
  EXPECT_EQ(helpMe->Action()->text(), QStringLiteral("&HelpMe!"));
  EXPECT_EQ(helpMe->Action()->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(helpMe->Caption(), "&HelpMe!");
}

// The key goes to the focused button, not to the menu, and must still reach the item. Qt matches
// window shortcuts only in the active window, hence the wait. Once the item is disabled, the
// second F1 leaves the count at 1.
TEST_F(MenuTest, F1ChoosesTheItemWhicheverControlHasTheFocus) {
  auto* button = new vcl::TButton(form);
  button->SetParent(form);
  button->SetBounds(5, 48, 55, 24);
  button->SetTabStop(true);
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
  button->SetFocus();
  QTest::keyClick(button->Handle(), Qt::Key_F1);
  EXPECT_EQ(clicked, std::vector<vcl::TObject*>{helpMe});
  helpMe->SetEnabled(false);
  QTest::keyClick(button->Handle(), Qt::Key_F1);
  EXPECT_EQ(clicked.size(), 1u);
}

// The key is sent to the open popup, which takes the keyboard while it is shown. The popup is
// closed at the end of each pass, so that the next click opens a menu instead of dismissing one.
TEST_F(MenuTest, F1DoesNothingWhileAMenuIsDroppedDown) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
  for (vcl::TMenuItem* item : {file, help}) {  // the Help menu holds the item of F1
    ClickOnBar(item);
    QWidget* dropped = QApplication::activePopupWidget();
    ASSERT_NE(dropped, nullptr);
    QTest::keyClick(dropped, Qt::Key_F1);
    EXPECT_TRUE(clicked.empty());
    dropped->close();
  }
}

// The first four calls repeat what the item already holds, so the action must announce no change.
// The changed caption at the end proves that the counter does see such events; without it a count
// of 0 would mean little.
TEST_F(MenuTest, SettingTheValueAnItemHoldsChangesNothing) {
  EventCounter events;
  events.Watch(sound->Action());
  sound->SetCaption("&Sound");
  sound->SetChecked(true);
  sound->SetEnabled(true);
  sound->SetShortCut(vcl::TShortCut::None);
  EXPECT_EQ(events.Count(QEvent::ActionChanged), 0);
  sound->SetCaption("&Sound!");
  EXPECT_GT(events.Count(QEvent::ActionChanged), 0);
}

}  // namespace
