// The tick update in clock mode on the real window: the clock text, when the alarm
// time is reached for each kind of preset and separator, and midnight.
#include <gtest/gtest.h>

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
  EXPECT_EQ(AlarmFired(), row.reached ? 1 : 0);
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
  timeOfDay = {23, 59, 59, 80};
  Start();
  Tick();  // phase 0: the last alarm tick of the day sounds
  ASSERT_TRUE(Sounding());
  timeOfDay = {0, 0, 0, 0};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    Tick();
    EXPECT_EQ(Title(), "00:00:00:  ");
    EXPECT_EQ(Digits(), "00:00:00.00");
    EXPECT_FALSE(Sounding());
    EXPECT_EQ(AlarmFired(), 1);
  }
}

}  // namespace
