// The tick update on the real window: the text of each mode, the end of a countdown,
// the alarm time, the tone in step with the flashing, and Lap's freeze. The tick and
// the time of day are the test's; ticks are delivered by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/Unit1.h"
#include "timekeeping/run_fixture.h"

namespace {

template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

struct CountRow {
  const char* name;
  const char* preset;
  std::uint32_t elapsed;
  const char* title;
  const char* digits;
  std::int32_t alarmFired;
};

class CountTest : public RunTest, public testing::WithParamInterface<CountRow> {};

TEST_P(CountTest, ShowsTheTimeElapsedOrLeft) {
  const CountRow& row = GetParam();
  PresetText = row.preset;
  Start();
  Tick(row.elapsed);
  EXPECT_EQ(Title(), row.title);
  EXPECT_EQ(Digits(), row.digits);
  EXPECT_EQ(AlarmFired(), row.alarmFired);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CountTest,
    testing::Values(
        CountRow{"UpEveryField", "00:00:00.00", 3'723'450, "01:02:03.45", "01:02:03.45", 0},
        CountRow{"UpHundredHours", "00:00:00.00", 360'000'000, "100:00:00.00", "10:00:00.00", 0},
        CountRow{"DownHundredthsCut", "00:01:00.00", 5, "00:00:59.99", "00:00:59.99", 0},
        CountRow{"DownAtTheTarget", "00:00:01.00", 1'000, "00:00:00.00", "00:00:00.00", 0},
        CountRow{"DownOneMsPast", "00:00:01.00", 1'001, "00:00:00.00", "00:00:00.00", 1}),
    RowName<CountRow>);

TEST_F(RunTest, ExpiredCountdownFlashesInStepWithTheTone) {
  PresetText = "00:00:01.00";
  Start();
  Tick(1'001);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const bool phaseZero = i % 2 == 0;
    EXPECT_EQ(Title(), phaseZero ? "00:00:00.00" : "88:88:88:88");
    EXPECT_EQ(Digits(), phaseZero ? "00:00:00.00" : "88:88:88.88");
    EXPECT_EQ(Sounding(), phaseZero);
    EXPECT_EQ(AlarmFired(), 1);
    Tick();
  }
}

TEST_F(RunTest, WithSoundOffTheDigitsFlashAndNoPortIsTouched) {
  form->mnSound->Click();
  PresetText = "00:00:01.00";
  Start();
  Tick(1'001);
  EXPECT_EQ(Title(), "00:00:00.00");
  Tick();
  EXPECT_EQ(Title(), "88:88:88:88");
  EXPECT_EQ(AlarmFired(), 1);
  EXPECT_TRUE(ports.accesses.empty());
}

TEST_F(RunTest, CountUpAcrossTheWrapOfTheTickGoesOnWithoutAJump) {
  tick = 0xFFFF'FF00;
  Start();
  for (const char* expected : {"00:00:00.20", "00:00:00.40", "00:00:00.60"}) {
    Tick();
    EXPECT_EQ(Title(), expected) << "at tick " << tick;
  }
}

TEST_F(RunTest, CountdownAcrossTheWrapOfTheTickEndsOnTime) {
  tick = 0xFFFF'FE0C;  // 500 ms before the wrap; the target lies 500 ms after it
  PresetText = "00:00:01.00";
  Start();
  Tick(400);
  EXPECT_EQ(Title(), "00:00:00.60");
  Tick(400);
  EXPECT_EQ(Title(), "00:00:00.20");
  Tick(200);
  EXPECT_EQ(Title(), "00:00:00.00");
  EXPECT_EQ(AlarmFired(), 0);
  Tick(1);
  EXPECT_EQ(AlarmFired(), 1);
}

TEST_F(RunTest, CountUpOf2To31MsAndMoreShowsTheFallingMagnitude) {
  tick = 0;
  Start();
  Tick(0x7FFF'FFFF);
  EXPECT_EQ(Title(), "596:31:23.64");
  Tick(1);  // the difference now reads as -2^31
  EXPECT_EQ(Title(), "596:31:23.64");
  Tick(10'000);
  EXPECT_EQ(Title(), "596:31:13.64");
}

TEST_F(RunTest, CountdownExpired2To31MsAgoStopsFlashingAndSwitchesTheToneOff) {
  tick = 0;
  PresetText = "00:00:01.00";
  Start();
  Tick(1'000u + 0x7FFF'FFFFu);  // phase 0: the last flashing tick sounds
  ASSERT_TRUE(Sounding());
  Tick(1);
  EXPECT_EQ(Title(), "596:31:23.64");
  EXPECT_FALSE(Sounding());
  Tick();
  EXPECT_EQ(Title(), "596:31:23.44");
  EXPECT_FALSE(Sounding());
  EXPECT_EQ(AlarmFired(), 1);
}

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
TEST_P(ClockTest, AlarmIsReachedByTheTextOrderOfTheClockText) {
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
        ClockRow{"PointInThePresetHour", '.', "07:30:00.00", {7, 59, 59, 0}, "07.59.59.  ", false},
        ClockRow{"PointAtTheNextHour", '.', "07:30:00.00", {8, 0, 0, 0}, "08.00.00.  ", true},
        ClockRow{
            "SemicolonBeforeTheHour", ';', "07:30:00.00", {6, 59, 59, 0}, "06;59;59;  ", false},
        ClockRow{"SemicolonOnTheHour", ';', "07:30:00.00", {7, 0, 0, 0}, "07;00;00;  ", true}),
    RowName<ClockRow>);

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

TEST_F(RunTest, LapFreezesTheDigitsAndTitleWhileTheToneGoesOn) {
  PresetText = "00:00:01.00";
  Start();
  Tick(1'001);
  Tick();  // phase 1: "88:88:88:88"
  form->btHold->SetDown(true);
  for (bool sounding : {true, false}) {
    Tick();
    EXPECT_EQ(Title(), "88:88:88:88");
    EXPECT_EQ(Digits(), "88:88:88.88");
    EXPECT_EQ(Sounding(), sounding);
    EXPECT_EQ(DisplayText, ShortString(sounding ? "00:00:00.00" : "88:88:88:88"));
  }
  form->btHold->SetDown(false);
  Tick();
  EXPECT_EQ(Title(), "00:00:00.00");
}

}  // namespace
