// Start and Reset on the real window: the first value at Start, the controls a run
// locks against real input, a refused timer, restarts, and Reset after a run.
#include <gtest/gtest.h>

#include <QAction>
#include <QPoint>
#include <QTest>
#include <cstdint>

#include "app/Unit1.h"
#include "support/row_name.h"
#include "timekeeping/run_fixture.h"

namespace {

// Drives the window through its own button clicks and reads back the title, the digits, the global
// preset and reference tick, and the state of the controls. Start and Stop click the same button,
// so a test has to call them in turn. Time moves when a test adds to `tick`; the window shows it
// at a delivered Tick, or at Stop, which updates the digits by itself. The parameterised tests
// take a preset from a row and compare the run with the row's worked-out values.
struct StartRow {
  const char* name;
  const char* preset;
  bool countUp;
  std::int32_t presetMilliseconds;
  const char* title;
};

class StartTest : public RunTest, public testing::WithParamInterface<StartRow> {};

TEST_P(StartTest, ShowsTheFirstValueAtOnce) {
  const StartRow& row = GetParam();
  PresetText = row.preset;
  Start();
  EXPECT_EQ(CountUp, row.countUp);
  // The reference is the tick at Start plus the preset: 5,000,000 + 90,000 = 5,090,000 for a
  // minute and a half. The sum is taken unsigned, then narrowed to the signed 32-bit form of
  // ReferenceTick.
  EXPECT_EQ(ReferenceTick, static_cast<std::int32_t>(tick + row.presetMilliseconds));
  EXPECT_EQ(Title(), row.title);
  EXPECT_TRUE(form->Timer1->Enabled());
}

// Fields above 59 count in full and carry in the display: 99:99:99.99 is 356,400,000 + 5,940,000 +
// 99,000 + 990 = 362,439,990 ms, shown as 100:40:39.99. The zero preset is the one that counts up.
INSTANTIATE_TEST_SUITE_P(
    Rows, StartTest,
    testing::Values(StartRow{"CountUp", "00:00:00.00", true, 0, "00:00:00.00"},
                    StartRow{"MinuteAndAHalf", "00:01:30.00", false, 90'000, "00:01:30.00"},
                    StartRow{"SecondsBeyondAMinute", "00:00:75.00", false, 75'000, "00:01:15.00"},
                    StartRow{"NinetyNineSeconds", "00:00:99.00", false, 99'000, "00:01:39.00"},
                    StartRow{"Largest", "99:99:99.99", false, 362'439'990, "100:40:39.99"}),
    RowName());

// In clock mode the preset is an alarm time, not a length, so it must neither move the reference
// tick nor turn the run into a countdown.
TEST_F(RunTest, ClockModeCountsUpFromTheClickWhateverThePreset) {
  form->mnTime->Click();
  PresetText = "07:30:00.00";
  timeOfDay = {6, 5, 4, 0};
  Start();
  EXPECT_TRUE(CountUp);
  EXPECT_EQ(ReferenceTick, static_cast<std::int32_t>(tick));
  EXPECT_EQ(Title(), "06:05:04:  ");
}

TEST_F(RunTest, ARunLocksTheControlsAndStopUnlocksThem) {
  Start();
  EXPECT_EQ(form->Running(), 1);
  EXPECT_EQ(form->btStart->Caption(), "Stop");
  for (bool enabled : {form->btReset->Enabled(), form->pnDisplay->Enabled(),
                       form->mnAlarm->Enabled(), form->mnOptions->Enabled()}) {
    EXPECT_FALSE(enabled);
  }
  EXPECT_TRUE(form->btHold->Enabled());
  EXPECT_TRUE(form->File1->Enabled());
  EXPECT_TRUE(form->Help1->Enabled());
  Stop();
  EXPECT_EQ(form->Running(), 0);
  EXPECT_EQ(form->btStart->Caption(), "Start");
  for (bool enabled : {form->btReset->Enabled(), form->pnDisplay->Enabled(),
                       form->mnAlarm->Enabled(), form->mnOptions->Enabled()}) {
    EXPECT_TRUE(enabled);
  }
  EXPECT_FALSE(form->Timer1->Enabled());
}

TEST_F(RunTest, DuringARunRealInputOnTheLockedControlsDoesNothing) {
  PresetText = "00:01:30.00";
  // The caption is set by hand to match the preset, so that a change to either one by the input
  // below would show.
  form->mnAlarm->SetCaption("00:01:30.00");
  Start();
  Tick(5'000);  // the digits now differ from the preset
  QTest::mouseClick(form->btReset->Handle(), Qt::LeftButton);
  // A point five pixels inside a seconds digit, so that the click lands on the digit and not on
  // the bare panel.
  const QPoint onS0(form->s0->Left() + 5, form->s0->Top() + 5);
  QTest::mouseClick(form->pnDisplay->Handle(), Qt::LeftButton, {}, onS0);
  EXPECT_FALSE(form->mnAlarm->Action()->isEnabled());
  EXPECT_FALSE(form->mnOptions->Action()->isEnabled());
  form->mnAlarm->Action()->trigger();
  EXPECT_EQ(PresetText, ShortString("00:01:30.00"));
  EXPECT_EQ(form->mnAlarm->Caption(), "00:01:30.00");
  EXPECT_EQ(Digits(), "00:01:25.00");
  EXPECT_EQ(Title(), "00:01:25.00");
}

TEST_F(RunTest, ARefusedTimerShowsTheErrorBoxAndStopStillWorks) {
  timerFree = false;
  Start();
  // An assertion, because errors[0] below exists only if a box was recorded.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message, "Not enough timers available.");
  EXPECT_EQ(errors[0].caption, "00:00:00.00");  // the title as the first value left it
  EXPECT_EQ(form->Running(), 1);
  EXPECT_EQ(form->btStart->Caption(), "Stop");
  EXPECT_FALSE(form->btReset->Enabled());
  EXPECT_FALSE(form->Timer1->Enabled());
  // No tick is delivered here: the three seconds on the digits come from the update that Stop
  // makes itself.
  tick += 3'000;
  Stop();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(form->Running(), 0);
  EXPECT_EQ(form->btStart->Caption(), "Start");
  EXPECT_TRUE(form->btReset->Enabled());
  EXPECT_TRUE(form->mnOptions->Enabled());
  EXPECT_EQ(Title(), "Velsora 1.0");
  EXPECT_EQ(Digits(), "00:00:03.00");
  // A refusal must not stick: once a timer is free, the next Start gets it.
  timerFree = true;
  Start();
  EXPECT_TRUE(form->Timer1->Enabled());
}

// Lap holds back the later updates but not the first value. Without the freeze, the tick would
// bring 00:01:29.00.
TEST_F(RunTest, ARunStartedWithLapDownShowsItsFirstValueThenStaysFrozen) {
  PresetText = "00:01:30.00";
  form->btHold->SetDown(true);
  Start();
  EXPECT_EQ(Title(), "00:01:30.00");
  Tick(1'000);
  EXPECT_EQ(Title(), "00:01:30.00");
  EXPECT_EQ(Digits(), "00:01:30.00");
}

struct RestartRow {
  const char* name;
  const char* preset;
  const char* afterFiveSeconds;
};

class RestartTest : public RunTest, public testing::WithParamInterface<RestartRow> {};

// The second pass is the real check. A reference left over from the first run would count 5 + 7 +
// 5 = 17 seconds and end at 00:00:17.00 or 00:01:13.00 instead of the row's value.
TEST_P(RestartTest, EveryStartBeginsAfresh) {
  PresetText = GetParam().preset;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Start();
    EXPECT_EQ(Title(),
              GetParam().preset == ShortString("00:00:00.00") ? "00:00:00.00" : GetParam().preset);
    tick += 5'000;
    Stop();
    EXPECT_EQ(Digits(), GetParam().afterFiveSeconds);
    tick += 7'000;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, RestartTest,
                         testing::Values(RestartRow{"CountUp", "00:00:00.00", "00:00:05.00"},
                                         RestartRow{"Countdown", "00:01:30.00", "00:01:25.00"}),
                         RowName());

TEST_F(RunTest, ResetAfterARunClearsDigitsPresetAndItsCaption) {
  PresetText = "00:01:30.00";
  form->mnAlarm->SetCaption("00:01:30.00");
  Start();
  tick += 5'000;
  Stop();
  // Lap goes down before Reset to show that it does not hold back the cleared digits and that
  // Reset does not release it.
  form->btHold->SetDown(true);
  form->btReset->Click();
  EXPECT_EQ(Digits(), "00:00:00.00");
  EXPECT_EQ(PresetText, ShortString("00:00:00.00"));
  EXPECT_EQ(DisplayText, ShortString("00:00:00.00"));
  EXPECT_EQ(form->mnAlarm->Caption(), "00:00:00.00");
  // Reset leaves the zero text in the title, unlike Stop, which puts the application's name there.
  EXPECT_EQ(Title(), "00:00:00.00");
  EXPECT_TRUE(form->btHold->Down());
  EXPECT_EQ(form->Running(), 0);
}

}  // namespace
