// What a screen reader finds in the window, read through Qt's accessibility interfaces:
// the window as a frame, the names of the buttons and menu items, the digit strip's
// name and the time it shows as its text, told at Stop, at Reset and when an alarm
// starts signalling (never at a plain tick), the digits by their places with their
// actions, and the Lap button, which has no widget, with its down state and actions.
// The same seen through AT-SPI by a real client: accessibility_atspi.py.
#include <QAccessible>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "timekeeping/run_fixture.h"
#include "vcl/mark.h"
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
  QString text;  // the new text of a text change
  bool checkedChanged = false;
  QVariant value;  // the new value of a value change
};
std::vector<Told> told;

void Record(QAccessibleEvent& event) {
  Told entry{event.type(), event.object(), {}, false, {}};
  if (event.type() == QAccessible::TextUpdated) {
    entry.text = static_cast<QAccessibleTextUpdateEvent&>(event).textInserted();
  }
  if (event.type() == QAccessible::ValueChanged) {
    entry.value = static_cast<QAccessibleValueChangeEvent&>(event).value();
  }
  if (event.type() == QAccessible::StateChanged) {
    entry.checkedChanged = static_cast<QAccessibleStateChangeEvent&>(event).changedStates().checked;
  }
  told.push_back(entry);
}

class AccessibilityTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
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
    RunTest::TearDown();
  }
  // The texts told of the object since the last call.
  std::vector<QString> TextsTold(QObject* object) {
    QCoreApplication::processEvents();
    std::vector<QString> texts;
    for (const Told& t : told) {
      if (t.type == QAccessible::TextUpdated && t.object == object) {
        texts.push_back(t.text);
      }
    }
    told.clear();
    return texts;
  }
  std::vector<QString> StripTextsTold() { return TextsTold(form->pnDisplay->ClientHandle()); }
  // What the notices said since the last call, each appearance with the notice's text
  // and role as a reader reads them when it appears.
  std::vector<QString> Announced() {
    QCoreApplication::processEvents();
    std::vector<QString> said;
    for (const Told& t : told) {
      if (t.type == QAccessible::ObjectShow) {
        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(t.object);
        EXPECT_EQ(notice->role(), QAccessible::Notification);
        said.push_back(NameOf(notice));
      }
    }
    told.clear();
    return said;
  }
  // The values told of the object since the last call.
  std::vector<int> ValuesTold(QObject* object) {
    QCoreApplication::processEvents();
    std::vector<int> values;
    for (const Told& t : told) {
      if (t.type == QAccessible::ValueChanged && t.object == object) {
        values.push_back(t.value.toInt());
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
      if (client->child(i)->role() == QAccessible::CheckBox && NameOf(client->child(i)) == "Lap") {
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
      EXPECT_EQ(NameOf(item->child(0)->child(e)), names[i][e + 1]);
    }
  }
}

TEST_F(AccessibilityTest, TheWindowIsAFrameNamedByItsCaption) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form->Handle());
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(NameOf(window), "Velsora 1.0");
}

TEST_F(AccessibilityTest, TheStripIsNamedTimeAndReadsAsTheTimeItShows) {
  QAccessibleInterface* strip = Interface(*form->pnDisplay);
  EXPECT_EQ(NameOf(strip), "Time");
  EXPECT_EQ(strip->role(), QAccessible::StaticText);
  ASSERT_NE(strip->textInterface(), nullptr);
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
    QAccessibleTextInterface* text = strip->textInterface();
    EXPECT_EQ(text->text(0, text->characterCount()), c.read);
    EXPECT_EQ(text->text(0, -1), c.read);
    EXPECT_EQ(strip->text(QAccessible::Value), c.read);
  }
  form->mnTime->Click();
  Show("12:34:56.78");
  EXPECT_EQ(strip->textInterface()->text(3, 5), "34");
  EXPECT_EQ(strip->textInterface()->text(9, 99), "78");
  EXPECT_EQ(strip->textInterface()->characterCount(), 11);
}

TEST_F(AccessibilityTest, TheStripReadsAsEnabledDuringARun) {
  Start();
  Tick();
  ASSERT_FALSE(form->pnDisplay->Enabled());
  QAccessibleInterface* strip = Interface(*form->pnDisplay);
  EXPECT_FALSE(strip->state().disabled);
  EXPECT_EQ(strip->textInterface()->text(0, -1), "00:00:00.20");
  // The digits themselves take no presses during a run, and say so.
  EXPECT_TRUE(strip->child(0)->state().disabled);
}

TEST_F(AccessibilityTest, TheTimeIsToldAtStopAndResetAndNotAtTheTicks) {
  Start();
  for (int i = 0; i < 10; ++i) {
    Tick();
  }
  EXPECT_TRUE(StripTextsTold().empty());
  Tick(130);
  Stop();
  EXPECT_EQ(StripTextsTold(), std::vector<QString>{"00:00:02.13"});
  // Told at Stop even when the digits show what they showed before: Lap held them.
  form->btHold->Click();
  Start();
  Tick();
  Stop();
  EXPECT_EQ(StripTextsTold(), std::vector<QString>{"00:00:00.20"});
  form->btReset->Click();
  EXPECT_EQ(StripTextsTold(), std::vector<QString>{"00:00:00.00"});
  // Presses on the digits are the reader's own to read; they are not told.
  Show("12:34:56.78");
  EXPECT_TRUE(StripTextsTold().empty());
}

TEST_F(AccessibilityTest, AnExpiredCountdownIsToldOnceWhenItStartsFlashing) {
  PresetText = "00:00:01.00";
  Start();
  for (int i = 0; i < 5; ++i) {
    Tick();
  }
  EXPECT_TRUE(StripTextsTold().empty());
  Tick();  // 1200 ms: run out
  ASSERT_EQ(form->AlarmFired(), 1);
  const std::vector<QString> flashing = StripTextsTold();
  ASSERT_EQ(flashing.size(), 1u);
  EXPECT_TRUE(flashing[0] == "00:00:00.00" || flashing[0] == "88:88:88.88")
      << flashing[0].toStdString();
  for (int i = 0; i < 6; ++i) {
    Tick();
  }
  EXPECT_TRUE(StripTextsTold().empty());
  Stop();
  EXPECT_EQ(StripTextsTold(), std::vector<QString>{"88:88:88.88"});
}

TEST_F(AccessibilityTest, AReachedAlarmIsToldOnce) {
  form->mnTime->Click();
  PresetText = "12:00:01.00";
  Start();
  Tick();
  EXPECT_TRUE(StripTextsTold().empty());
  timeOfDay = {12, 0, 1, 0};
  Tick();
  Tick();
  Tick();
  EXPECT_EQ(StripTextsTold().size(), 1u);
}

TEST_F(AccessibilityTest, EachDigitIsNamedForItsPlaceReadsItsValueAndCountsByItsActions) {
  QAccessibleInterface* strip = Interface(*form->pnDisplay);
  const std::vector<QString> places = {"hours tens",      "hours units",     "minutes tens",
                                       "minutes units",   "seconds tens",    "seconds units",
                                       "hundredths tens", "hundredths units"};
  ASSERT_EQ(strip->childCount(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(NameOf(strip->child(i)), places[static_cast<std::size_t>(i)]);
    EXPECT_EQ(strip->indexOfChild(strip->child(i)), i);
  }
  Show("12:34:56.78");
  QAccessibleInterface* minutesUnits = strip->child(3);
  EXPECT_EQ(minutesUnits->textInterface()->text(0, -1), "4");
  QAccessibleActionInterface* actions = minutesUnits->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_EQ(actions->actionNames(), (QStringList{QAccessibleActionInterface::increaseAction(),
                                                 QAccessibleActionInterface::decreaseAction()}));
  // As the left and right buttons: up, wrapping, no carry.
  for (int i = 0; i < 6; ++i) {
    actions->doAction(QAccessibleActionInterface::increaseAction());
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(Digits(), "12:30:56.78");
  // Told once the reader's calls are done, with the value they left.
  EXPECT_EQ(TextsTold(minutesUnits->object()), std::vector<QString>{"0"});
  actions->doAction(QAccessibleActionInterface::decreaseAction());
  QCoreApplication::processEvents();
  EXPECT_EQ(Digits(), "12:39:56.78");
  EXPECT_EQ(TextsTold(minutesUnits->object()), std::vector<QString>{"9"});
  EXPECT_EQ(minutesUnits->textInterface()->text(0, -1), "9");

  // During a run, and on a hidden digit, they do nothing, as presses do.
  Start();
  actions->doAction(QAccessibleActionInterface::increaseAction());
  QCoreApplication::processEvents();
  const std::string running = Digits();
  Stop();
  EXPECT_EQ(running, "00:00:00.00");
  form->mnTime->Click();  // hides the hundredths
  QAccessibleInterface* hundredthsUnits = strip->child(7);
  EXPECT_TRUE(hundredthsUnits->state().invisible);
  hundredthsUnits->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  QCoreApplication::processEvents();
  EXPECT_EQ(form->l0->Tag, 0);
}

TEST_F(AccessibilityTest, LapIsACheckBoxCheckedWhileDownAndPressedByItsActions) {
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

  QAccessibleActionInterface* actions = lap->actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  EXPECT_TRUE(form->btHold->Down());
  actions->doAction(QAccessibleActionInterface::toggleAction());
  QCoreApplication::processEvents();
  EXPECT_FALSE(form->btHold->Down());
  // Lap works during a run, as a click does.
  Start();
  actions->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  EXPECT_TRUE(form->btHold->Down());
  Stop();
}

TEST_F(AccessibilityTest, WhatTheAboutViewCoversIsNotShowing) {
  QAccessibleInterface* start = QAccessible::queryAccessibleInterface(form->btStart->Handle());
  EXPECT_FALSE(start->state().invisible);
  form->mnAbout->Click();
  EXPECT_TRUE(start->state().invisible);
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(form->btReset->Handle())->state().invisible);
  EXPECT_TRUE(Interface(*form->pnDisplay)->state().invisible);
  EXPECT_TRUE(Lap()->state().invisible);
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(form->btOK->Handle())->state().invisible);
  form->btOK->Click();
  EXPECT_FALSE(start->state().invisible);
  EXPECT_FALSE(Lap()->state().invisible);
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

TEST_F(AccessibilityTest, TheStripsCharactersLieOnTheirPicturesInBothModes) {
  QAccessibleInterface* strip = Interface(*form->pnDisplay);
  const QRect window = Interface(*form)->rect();
  struct Mode {
    bool clock;
    const char* text;
  };
  for (const Mode mode : {Mode{false, "12:34:56.78"}, Mode{true, "12:34:56"}}) {
    if (form->mnTime->Checked() != mode.clock) {
      form->mnTime->Click();
    }
    Show("12:34:56.78");
    QAccessibleTextInterface* text = strip->textInterface();
    ASSERT_EQ(text->text(0, -1), mode.text);
    int left = window.left();
    for (int offset = 0; offset < text->characterCount(); ++offset) {
      const QRect box = text->characterRect(offset);
      SCOPED_TRACE(std::string(mode.text) + " at " + std::to_string(offset));
      EXPECT_FALSE(box.isEmpty());
      EXPECT_TRUE(window.contains(box));
      EXPECT_GT(box.center().x(), left);  // left to right (neighbours may share a column)
      left = box.center().x();
      EXPECT_EQ(text->offsetAtPoint(box.center()), offset);
    }
    // Each digit's character is where the digit is: the first, the last, one after each
    // separator.
    for (const auto& [offset, place] : {std::pair{0, 0}, {3, 2}, {6, 4}, {9, 6}, {10, 7}}) {
      if (offset < text->characterCount()) {
        EXPECT_EQ(text->characterRect(offset), strip->child(place)->rect());
        EXPECT_EQ(strip->child(place)->textInterface()->characterRect(0),
                  strip->child(place)->rect());
      }
    }
    EXPECT_TRUE(text->characterRect(text->characterCount()).isEmpty());
    EXPECT_TRUE(text->characterRect(-1).isEmpty());
    EXPECT_EQ(text->offsetAtPoint(window.topLeft() - QPoint(1, 1)), -1);
  }
}

TEST_F(AccessibilityTest, EachDigitHasAValueFromZeroToNineSetAsTheActionsDo) {
  QAccessibleInterface* secondsTens = Interface(*form->pnDisplay)->child(4);
  QAccessibleValueInterface* value = secondsTens->valueInterface();
  ASSERT_NE(value, nullptr);
  Show("12:34:56.78");
  EXPECT_EQ(value->currentValue().toInt(), 5);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 9);
  EXPECT_EQ(value->minimumStepSize().toInt(), 1);
  value->setCurrentValue(2);
  QCoreApplication::processEvents();
  EXPECT_EQ(Digits(), "12:34:26.78");
  EXPECT_EQ(value->currentValue().toInt(), 2);
  EXPECT_FALSE(ValuesTold(secondsTens->object()).empty());
  // Neither outside 0..9 nor during a run.
  for (const QVariant& refused : {QVariant(10), QVariant(-1), QVariant("seven")}) {
    value->setCurrentValue(refused);
    QCoreApplication::processEvents();
    EXPECT_EQ(Digits(), "12:34:26.78") << refused.toString().toStdString();
  }
  Start();
  value->setCurrentValue(7);
  QCoreApplication::processEvents();
  EXPECT_EQ(Digits().substr(6, 1), "0");
  Stop();
}

TEST_F(AccessibilityTest, EachCountOfADigitTellsItsNewValueOnce) {
  QAccessibleInterface* minutesUnits = Interface(*form->pnDisplay)->child(3);
  Show("12:34:56.78");
  ValuesTold(nullptr);
  // The mouse, the keyboard's counting and the reader's action: each tells the value.
  form->DisplayDown(form->m0, TMouseButton::mbLeft, 0, 0, 0);
  EXPECT_EQ(ValuesTold(minutesUnits->object()), std::vector<int>{5});
  form->StepDigit(*form->m0, false);
  EXPECT_EQ(ValuesTold(minutesUnits->object()), std::vector<int>{4});
  minutesUnits->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  minutesUnits->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  QCoreApplication::processEvents();  // the actions; then the telling
  EXPECT_EQ(ValuesTold(minutesUnits->object()), std::vector<int>{6});
}

TEST_F(AccessibilityTest, TheMomentsAreAnnouncedOnceAndTheTicksNever) {
  Start();
  for (int i = 0; i < 10; ++i) {
    Tick();
  }
  EXPECT_TRUE(Announced().empty());
  Tick(130);
  Stop();
  EXPECT_EQ(Announced(), std::vector<QString>{"00:00:02.13"});
  form->btReset->Click();
  EXPECT_EQ(Announced(), std::vector<QString>{"Reset"});
  // Lap down and up, and Stop with Lap down: one notice for one moment.
  Start();
  form->btHold->Click();
  EXPECT_EQ(Announced(), std::vector<QString>{"Lap down"});
  form->btHold->Click();
  EXPECT_EQ(Announced(), std::vector<QString>{"Lap up"});
  form->btHold->Click();
  Tick();
  Announced();
  Stop();
  EXPECT_EQ(Announced(), std::vector<QString>{"00:00:00.20. Lap up"});

  PresetText = "00:00:01.00";
  Start();
  for (int i = 0; i < 5; ++i) {
    Tick();
  }
  EXPECT_TRUE(Announced().empty());
  Tick();  // run out
  EXPECT_EQ(Announced(), std::vector<QString>{"Countdown finished"});
  for (int i = 0; i < 6; ++i) {
    Tick();
  }
  EXPECT_TRUE(Announced().empty());
  Stop();
  Announced();

  // The alarm time with the locale's separator.
  vcl::TimeSeparator = '.';
  form->mnTime->Click();
  PresetText = "12:00:01.00";
  Start();
  Tick();
  timeOfDay = {12, 0, 1, 0};
  Tick();
  Tick();
  EXPECT_EQ(Announced(), std::vector<QString>{"Alarm 12.00.01"});
  Stop();
}
