// The main window as its description builds it: components, places, start state,
// the menu, and the simple handlers, on the real widgets.
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <string>
#include <tuple>
#include <vector>

#include "support/main_form_fixture.h"
#include "vcl/application.h"
#include "vcl/image.h"
#include "vcl/label.h"
#include "vcl/services.h"

namespace {

// One expected row for a control. An empty parent means the form itself, and bounds are left, top,
// width and height, not right and bottom: h1 at {6, 0, 20, 43} ends at x = 26, where h0 begins.
struct Placed {
  const char* name;
  const char* parent;
  TRect bounds;
  bool visible;
};

// Places after building: the left-aligned strip packed from x = 0 and as tall as
// the panel, the hundredths where the description puts them.
const std::vector<Placed> kPlaces = {
    {"pnDisplay", "", {0, 0, 190, 43}, true},       {"Image2", "pnDisplay", {0, 0, 6, 43}, true},
    {"h1", "pnDisplay", {6, 0, 20, 43}, true},      {"h0", "pnDisplay", {26, 0, 20, 43}, true},
    {"imCol1", "pnDisplay", {46, 0, 10, 43}, true}, {"m1", "pnDisplay", {56, 0, 20, 43}, true},
    {"m0", "pnDisplay", {76, 0, 20, 43}, true},     {"imCol2", "pnDisplay", {96, 0, 10, 43}, true},
    {"s1", "pnDisplay", {106, 0, 20, 43}, true},    {"s0", "pnDisplay", {126, 0, 20, 43}, true},
    {"imDot", "pnDisplay", {146, 0, 6, 43}, true},  {"l1", "pnDisplay", {150, 8, 19, 35}, true},
    {"l0", "pnDisplay", {167, 8, 19, 35}, true},    {"btStart", "", {5, 48, 55, 24}, true},
    {"btHold", "", {70, 48, 55, 24}, true},         {"btReset", "", {135, 48, 55, 24}, true},
    {"pnAbout", "", {0, 0, 192, 76}, false},        {"btOK", "", {155, 47, 33, 24}, false},
    {"Image1", "pnAbout", {6, 42, 32, 32}, true},
};

TEST_F(MainFormTest, ComponentsStandWhereTheDescriptionPutsThem) {
  for (const Placed& p : kPlaces) {
    SCOPED_TRACE(p.name);
    // The cast gives null both for a name that is not found and for a component that is no
    // control, so the ASSERT below stops the test before the pointer is used.
    auto* control = dynamic_cast<TControl*>(form->FindComponent(p.name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->BoundsRect(), p.bounds);
    // Visible is the control's own flag, not whether it can be seen: Image1 is expected to be
    // visible although its parent pnAbout starts hidden.
    EXPECT_EQ(control->Visible(), p.visible);
    // The form is written as an empty name to match the table, so the rows do not depend on what
    // the form is called.
    const std::string parent = control->Parent() == form ? "" : control->Parent()->Name;
    EXPECT_EQ(parent, p.parent);
  }
}

TEST_F(MainFormTest, StartStateOfTheRun) {
  EXPECT_EQ(form->Caption(), "Velsora 1.0");
  EXPECT_EQ(form->ClientWidth(), 192);
  EXPECT_EQ(form->ClientHeight(), 76);
  EXPECT_EQ(form->btStart->Caption(), "Start");
  EXPECT_EQ(form->btReset->Caption(), "Reset");
  EXPECT_EQ(form->btHold->Caption(), "Lap");
  EXPECT_FALSE(form->btHold->Down());
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_EQ(form->Timer1->Interval(), 200);
  EXPECT_EQ(PresetText, ShortString("00:00:00.00"));
  // The format has 11 characters, as many as "00:00:00.00", with two blanks where the hundredths
  // stand, so a clock text fills the same places on the strip.
  EXPECT_EQ(LongTimeFormat, ShortString("hh:mm:ss:  "));
  // Tags carry state: SpeakerBeat takes its phase from the Tag of pnDisplay, and a digit image
  // keeps its value there. A Tag other than 0 at the start would begin in the wrong phase or
  // digit.
  for (TComponent* c : form->Components()) {
    EXPECT_EQ(c->Tag, 0) << c->Name;
  }
  for (TImage* holder : {form->i0, form->i5, form->i9}) {
    EXPECT_FALSE(holder->Visible());
  }
}

TEST_F(MainFormTest, MenuBarHoldsTheFourItemsWithTheirCaptions) {
  using Item = std::tuple<TMenuItem*, std::string, bool>;
  // Each row holds the item, its caption and whether it starts checked; only Sound does. The &
  // marks the letter that opens the item from the keyboard.
  const std::vector<Item> items = {
      {form->File1, "&File", false},         {form->Exit1, "E&xit", false},
      {form->mnOptions, "&Options", false},  {form->mnSound, "&Sound", true},
      {form->mnTime, "&Clock", false},       {form->Help1, "&Help", false},
      {form->mnHelpMe, "&HelpMe!", false},   {form->mnAbout, "About...", false},
      {form->mnAlarm, "00:00:00.00", false},
  };
  for (const auto& [item, caption, checked] : items) {
    EXPECT_EQ(item->Caption(), caption);
    EXPECT_EQ(item->Checked(), checked) << caption;
  }
  // Of the nine items above only four stand on the bar itself. The preset is the last of them and
  // has no submenu, so a click on it acts at once instead of opening a list.
  const auto& bar = form->MainMenu->Items();
  ASSERT_EQ(bar.size(), 4u);
  EXPECT_EQ(bar.back(), form->mnAlarm);
  EXPECT_TRUE(form->mnAlarm->Items().empty());
  EXPECT_EQ(form->mnHelpMe->ShortCut(), TShortCut::F1);
}

TEST_F(MainFormTest, ClockOptionHidesTheHundredthsAndThePointOnly) {
  form->mnTime->Click();
  EXPECT_TRUE(form->mnTime->Checked());
  for (TImage* hidden : {form->l1, form->l0, form->imDot}) {
    EXPECT_FALSE(hidden->Visible());
  }
  // imDot begins where s0 ends, at 126 + 20 = 146. Hiding it must not make the aligned strip move
  // the digits that stay.
  EXPECT_EQ(form->s0->BoundsRect(), (TRect{126, 0, 20, 43}));
  form->mnTime->Click();
  EXPECT_FALSE(form->mnTime->Checked());
  for (TImage* shown : {form->l1, form->l0, form->imDot}) {
    EXPECT_TRUE(shown->Visible());
  }
}

TEST_F(MainFormTest, SoundOptionToggles) {
  form->mnSound->Click();
  EXPECT_FALSE(form->mnSound->Checked());
  form->mnSound->Click();
  EXPECT_TRUE(form->mnSound->Checked());
}

TEST_F(MainFormTest, AboutLabelsTakeTheirTextsWidthAndEndBeforeOk) {
  // A label's width follows from its text and the font, so limits are checked here instead of
  // exact numbers. 192 is the client width of the form.
  for (TLabel* label : {form->lb1, form->lb2, form->lb3, form->lb4}) {
    SCOPED_TRACE(label->Name);
    EXPECT_GT(label->Width(), 0);
    EXPECT_LE(label->Left() + label->Width(), 192);
  }
  // These two have to end before the OK button, which begins at x = 155; the other two may run on
  // to the edge of the form.
  for (TLabel* label : {form->lb3, form->lb4}) {
    EXPECT_LE(label->Left() + label->Width(), form->btOK->Left()) << label->Name;
  }
}

// btOK is a child of the form and not of pnAbout, so hiding the panel does not hide the button.
// Both flags have to change on the way in and on the way out.
TEST_F(MainFormTest, AboutViewShownAndHiddenWithOk) {
  form->mnAbout->Click();
  EXPECT_TRUE(form->pnAbout->Visible());
  EXPECT_TRUE(form->btOK->Visible());
  form->btOK->Click();
  EXPECT_FALSE(form->pnAbout->Visible());
  EXPECT_FALSE(form->btOK->Visible());
}

TEST_F(MainFormTest, ResizingMovesNothingButTheAboutPanelFollows) {
  // Qt holds back the resize event of a hidden widget until it is shown, so the form is shown
  // before its size changes.
  form->Show();
  form->Handle()->resize(300, 200);
  EXPECT_EQ(form->pnDisplay->BoundsRect(), (TRect{0, 0, 190, 43}));
  EXPECT_EQ(form->btReset->BoundsRect(), (TRect{135, 48, 55, 24}));
  EXPECT_EQ(form->pnAbout->Width(), form->ClientWidth());
  EXPECT_EQ(form->pnAbout->Height(), form->ClientHeight());
  // Without this line the two comparisons above would also pass if the resize had done nothing and
  // both sizes were still the old ones.
  EXPECT_GT(form->pnAbout->Width(), 192);
}

class HelpTest : public MainFormTest {
 protected:
  // The help engine is replaced by one that only notes its arguments, so the tests see what would
  // be asked for and no viewer opens.
  void SetUp() override {
    MainFormTest::SetUp();
    vcl::Services().helpEngine = [this](const std::string& file, int command, std::int32_t data) {
      calls.push_back({file, command, data});
    };
    Application->SetHelpFile("VELSORA.HLP");
  }
  struct Call {
    std::string file;
    int command;
    std::int32_t data;
  };
  // As a member this is built before SetUp swaps the engine. Built after the swap, it would have
  // the recorder to go back to.
  vcl::ScopedServices scoped{vcl::Services()};  // puts the real help engine back
  std::vector<Call> calls;
};

TEST_F(HelpTest, HelpMeAsksForTheContents) {
  form->mnHelpMe->Click();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].file, "VELSORA.HLP");
  EXPECT_EQ(calls[0].command, 3);
  EXPECT_EQ(calls[0].data, 0);
}

TEST_F(HelpTest, F1OpensHelpFromTheButtonsAndOverTheAboutView) {
  form->Show();
  // Qt matches shortcuts only in the active window, and F1 is the shortcut of mnHelpMe, so the
  // keys have to wait for activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
  QTest::keyClick(form->btStart->Handle(), Qt::Key_F1);
  form->mnAbout->Click();
  QTest::keyClick(form->btOK->Handle(), Qt::Key_F1);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(MainFormTest, FocusStartsOnStartAndTabMovesBetweenStartAndReset) {
  form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
  EXPECT_TRUE(form->btStart->Focused());
  // The key goes to whichever widget has the focus at that moment. Two Tabs lead back to Start,
  // which shows that Lap is passed over.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(form->btReset->Focused());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(form->btStart->Focused());
}

TEST_F(MainFormTest, ExitClosesTheWindow) {
  // Shown first, because the check below would hold for a window that was never visible.
  form->Show();
  form->Exit1->Click();
  EXPECT_FALSE(form->Handle()->isVisible());
}

}  // namespace
