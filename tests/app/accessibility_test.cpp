// What a screen reader finds in the window, read through Qt's accessibility interfaces:
// the names of the buttons and menu items, the digit strip's name and the time it
// shows, told again when (and only when) that time changes, and the Lap button, which
// has no widget, with its down state.
#include <QAccessible>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "support/main_form_fixture.h"
#include "vcl/services.h"
#include "vcl/win_control.h"

namespace {

QAccessibleInterface* Interface(const TWinControl& control) {
  return QAccessible::queryAccessibleInterface(control.ClientHandle());
}

QString NameOf(QAccessibleInterface* item) {
  return item->text(QAccessible::Name);
}

// The changes told to a screen reader, while one is said to listen.
struct Told {
  QAccessible::Event type;
  QObject* object;
  QString value;  // of a value change
  bool checkedChanged = false;
};
std::vector<Told> told;

void Record(QAccessibleEvent& event) {
  Told entry{event.type(), event.object(), {}};
  if (event.type() == QAccessible::ValueChanged) {
    entry.value = static_cast<QAccessibleValueChangeEvent&>(event).value().toString();
  }
  if (event.type() == QAccessible::StateChanged) {
    entry.checkedChanged = static_cast<QAccessibleStateChangeEvent&>(event).changedStates().checked;
  }
  told.push_back(entry);
}

class AccessibilityTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Handle()));
    vcl::PlatformServices listening = vcl::Services();
    listening.readerListening = [] { return true; };
    listening.tellReader = Record;
    services.emplace(listening);
    QCoreApplication::processEvents();
    told.clear();
  }
  void TearDown() override {
    services.reset();
    MainFormTest::TearDown();
  }
  // The strip's value changes told since the last call.
  std::vector<QString> StripValuesTold() {
    QCoreApplication::processEvents();
    std::vector<QString> values;
    for (const Told& t : told) {
      if (t.type == QAccessible::ValueChanged && t.object == form->pnDisplay->ClientHandle()) {
        values.push_back(t.value);
      }
    }
    told.clear();
    return values;
  }
  void Show(const char* text) {
    DisplayText = text;
    form->ShowDigits(form);
  }
  QAccessibleInterface* Lap() {
    QAccessibleInterface* client = Interface(*form);
    for (int i = 0; i < client->childCount(); ++i) {
      if (client->child(i)->role() == QAccessible::Button && NameOf(client->child(i)) == "Lap") {
        return client->child(i);
      }
    }
    return nullptr;
  }
  std::optional<vcl::ScopedServices> services;  // a screen reader listens
};

TEST_F(AccessibilityTest, ButtonsAreNamedByTheirCaptions) {
  EXPECT_EQ(NameOf(QAccessible::queryAccessibleInterface(form->btStart->Handle())), "Start");
  EXPECT_EQ(NameOf(QAccessible::queryAccessibleInterface(form->btReset->Handle())), "Reset");
  EXPECT_EQ(NameOf(QAccessible::queryAccessibleInterface(form->btOK->Handle())), "OK");
  form->btStart->SetCaption("Stop");
  EXPECT_EQ(NameOf(QAccessible::queryAccessibleInterface(form->btStart->Handle())), "Stop");
}

TEST_F(AccessibilityTest, MenuItemsAreNamedByTheirCaptionsWithoutTheAccelerator) {
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form->MainMenu->Handle());
  ASSERT_EQ(bar->childCount(), 4);
  const std::vector<std::vector<QString>> names = {{"File", "Exit"},
                                                   {"Options", "Sound", "Clock"},
                                                   {"Help", "HelpMe!", "About..."},
                                                   {"00:00:00.00"}};
  for (int i = 0; i < 4; ++i) {
    QAccessibleInterface* item = bar->child(i);
    EXPECT_EQ(NameOf(item), names[i][0]);
    const int entries = static_cast<int>(names[i].size()) - 1;
    ASSERT_EQ(item->childCount(), entries > 0 ? 1 : 0);
    for (int e = 0; e < entries; ++e) {
      // Qt reads the shortcut column, after a tab, as part of the name: "HelpMe!\tF1".
      EXPECT_EQ(NameOf(item->child(0)->child(e)).section(u'\t', 0, 0), names[i][e + 1]);
    }
  }
}

TEST_F(AccessibilityTest, TheStripIsNamedTimeAndReadsAsTheTimeItShows) {
  QAccessibleInterface* strip = Interface(*form->pnDisplay);
  EXPECT_EQ(NameOf(strip), "Time");
  EXPECT_EQ(strip->role(), QAccessible::StaticText);
  struct Case {
    const char* shown;
    bool clockMode;
    const char* read;
  };
  const std::vector<Case> cases = {
      {"00:00:00.00", false, "00:00:00.00"},
      {"12:34:56.78", false, "12:34:56.78"},
      {"88:88:88:88", false, "88:88:88.88"},  // the strip's point stands under the third colon
      {"14:05:09:  ", true, "14:05:09"},      // the hundredths and the point are hidden
      {"", true, "00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    if (form->mnTime->Checked() != c.clockMode) {
      form->mnTime->Click();
    }
    Show(c.shown);
    EXPECT_EQ(strip->text(QAccessible::Value), c.read);
  }
}

TEST_F(AccessibilityTest, TheTimeIsToldOnceWhenItChangesAndNotWhenItStays) {
  Show("12:34:56.78");
  EXPECT_EQ(StripValuesTold(), std::vector<QString>{"12:34:56.78"});
  Show("12:34:56.78");
  EXPECT_TRUE(StripValuesTold().empty());
  Show("12:34:56.79");
  EXPECT_EQ(StripValuesTold(), std::vector<QString>{"12:34:56.79"});
  form->mnTime->Click();  // clock mode hides the hundredths
  EXPECT_EQ(StripValuesTold(), std::vector<QString>{"12:34:56"});
  form->mnTime->Click();
  EXPECT_EQ(StripValuesTold(), std::vector<QString>{"12:34:56.79"});
  // A digit counted up on the strip itself: the preset entry.
  const QPoint h1(form->h1->Left() + 5, 20);
  QTest::mouseClick(form->pnDisplay->ClientHandle(), Qt::LeftButton, {}, h1);
  EXPECT_EQ(StripValuesTold(), std::vector<QString>{"22:34:56.79"});
}

TEST_F(AccessibilityTest, LapIsACheckableButtonCheckedWhileDown) {
  QAccessibleInterface* lap = Lap();
  ASSERT_NE(lap, nullptr);
  EXPECT_TRUE(lap->state().checkable);
  EXPECT_FALSE(lap->state().checked);
  EXPECT_EQ(lap->parent()->object(), form->ClientHandle());
  EXPECT_EQ(lap->rect().size(), QSize(55, 24));
  const QPoint centre = lap->rect().center();
  EXPECT_EQ(Interface(*form)->childAt(centre.x(), centre.y()), lap);

  QTest::mouseClick(form->ClientHandle(), Qt::LeftButton, {}, QPoint(97, 60));
  ASSERT_TRUE(form->btHold->Down());
  EXPECT_TRUE(lap->state().checked);
  std::vector<bool> lapChanges;
  for (const Told& t : told) {
    if (t.type == QAccessible::StateChanged && t.object == lap->object()) {
      lapChanges.push_back(t.checkedChanged);
    }
  }
  EXPECT_EQ(lapChanges, std::vector<bool>{true});
  form->btHold->SetDown(false);
  EXPECT_FALSE(lap->state().checked);
}

TEST_F(AccessibilityTest, TheAboutViewsTextsAreReadAsText) {
  form->mnAbout->Click();
  QAccessibleInterface* about = Interface(*form->pnAbout);
  std::vector<QString> texts;
  for (int i = 0; i < about->childCount(); ++i) {
    if (about->child(i)->role() == QAccessible::StaticText) {
      texts.push_back(NameOf(about->child(i)));
    }
  }
  EXPECT_EQ(texts.front(), "Velsora 1.0");
  EXPECT_EQ(texts.size(), 4u);
  EXPECT_FALSE(about->child(0)->state().invisible);
}

}  // namespace
