// The tick update in clock mode on the real window: the clock text, when the alarm
// time is reached for each kind of preset and separator, and midnight.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>

#include "app/Unit1.h"
#include "support/row_name.h"
#include "timekeeping/run_fixture.h"

namespace {

struct ClockRow {
  const char* name;
  char separator;
  const char* preset;
  vcl::TimeOfDay time;
  const char* clockText;
  bool reached;
};

class ClockTest : public RunTest, public testing::WithParamInterface<ClockRow> {};

// Start's own update runs in phase 1, which blanks a reached alarm; the first tick
// runs in phase 0, which shows the time and sounds.
TEST_P(ClockTest, AlarmIsReachedByTheDigitsOfTheClockText) {
  const ClockRow& row = GetParam();
  vcl::TimeSeparator = row.separator;
  form->mnTime->Click();
  PresetText = row.preset;
  timeOfDay = row.time;
  Start();
  EXPECT_EQ(form->AlarmFired(), row.reached ? 1 : 0);
  EXPECT_EQ(Title(), row.reached ? "" : row.clockText);
  Tick();
  EXPECT_EQ(Title(), row.clockText);
  EXPECT_EQ(Sounding(), row.reached);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ClockTest,
    testing::Values(
        ClockRow{
            "ZeroPresetLateAtNight", ':', "00:00:00.00", {23, 59, 59, 0}, "23:59:59:  ", false},
        ClockRow{"ZeroPresetAtMidnight", ':', "00:00:00.00", {0, 0, 0, 0}, "00:00:00:  ", false},
        ClockRow{"BeforeThePreset", ':', "07:30:00.99", {7, 29, 59, 99}, "07:29:59:  ", false},
        ClockRow{"InThePresetSecond", ':', "07:30:00.99", {7, 30, 0, 0}, "07:30:00:  ", true},
        ClockRow{"Hour24", ':', "24:00:00.00", {23, 59, 59, 0}, "23:59:59:  ", false},
        ClockRow{"Minute75BeforeTheHour", ':', "07:75:00.00", {7, 59, 59, 0}, "07:59:59:  ", false},
        ClockRow{"Minute75AtTheHour", ':', "07:75:00.00", {8, 0, 0, 0}, "08:00:00:  ", true},
        ClockRow{"PointBeforeThePreset", '.', "07:30:00.00", {7, 29, 59, 0}, "07.29.59.  ", false},
        ClockRow{"PointInThePresetSecond", '.', "07:30:00.00", {7, 30, 0, 0}, "07.30.00.  ", true},
        ClockRow{"PointHour23", '.', "23:00:00.00", {23, 0, 0, 0}, "23.00.00.  ", true},
        ClockRow{"SemicolonOnTheHour", ';', "07:30:00.00", {7, 0, 0, 0}, "07;00;00;  ", false},
        ClockRow{
            "SemicolonInThePresetSecond", ';', "07:30:00.00", {7, 30, 0, 0}, "07;30;00;  ", true}),
    RowName());

TEST_F(RunTest, AtMidnightTheFlashingStopsAndTheToneIsSwitchedOff) {
  form->mnTime->Click();
  PresetText = "23:00:00.00";
  const std::chrono::sys_days day = std::chrono::year(2027) / 3 / 14;
  timeOfDay = {23, 59, 59, 80, day};
  Start();
  Tick();  // phase 0: the last alarm tick of the day sounds
  ASSERT_TRUE(Sounding());
  timeOfDay = {0, 0, 0, 0, day + std::chrono::days(1)};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    Tick();
    EXPECT_EQ(Title(), "00:00:00:  ");
    EXPECT_EQ(Digits(), "00:00:00.00");
    EXPECT_FALSE(Sounding());
    EXPECT_EQ(form->AlarmFired(), 1);
  }
}

// Each run watches the alarm afresh: a later alarm stored after a run that rang does not
// ring at the next Start, and the earlier one rings at once again the same day.
TEST_F(RunTest, EachRunWatchesTheAlarmAfresh) {
  form->mnTime->Click();
  timeOfDay = {8, 0, 0, 0, std::chrono::year(2027) / 3 / 14};
  PresetText = "07:30:00.00";
  Start();
  ASSERT_EQ(form->AlarmFired(), 1);
  Stop();
  PresetText = "23:00:00.00";
  Start();
  Tick();
  EXPECT_EQ(form->AlarmFired(), 0);
  EXPECT_EQ(Title(), "08:00:00:  ");
  Stop();
  PresetText = "07:30:00.00";
  Start();
  EXPECT_EQ(form->AlarmFired(), 1);
}

// A step back of the clock after the alarm rang, on the real window: the flash and the
// tone go on in step, every tick.
TEST_F(RunTest, AStepBackAfterTheAlarmRangKeepsItRinging) {
  form->mnTime->Click();
  const std::chrono::sys_days day = std::chrono::year(2027) / 3 / 14;
  PresetText = "07:30:00.00";
  timeOfDay = {7, 30, 0, 0, day};
  Start();
  const std::pair<int, int> steps[] = {{30, 1}, {29, 51}, {29, 51}, {29, 52}, {30, 0}};
  for (const auto& [minute, second] : steps) {
    timeOfDay = {7, minute, second, 0, day};
    Tick();
    SCOPED_TRACE(testing::Message() << "07:" << minute << ":" << second);
    EXPECT_EQ(Sounding(), form->BlinkPhase() == 0);
    EXPECT_EQ(Title(), form->BlinkPhase() == 0
                           ? std::string(Format("07:%2.2d:%2.2d:  ", minute, second).View())
                           : "");
  }
}

}  // namespace
