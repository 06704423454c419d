// The tick update counting up and down on the real window: the count text, the end of
// a countdown, the tone in step with the flashing, the wrap of the tick, and Lap's
// freeze. The tick is the test's; ticks are delivered by hand.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/Unit1.h"
#include "support/row_name.h"
#include "timekeeping/run_fixture.h"

namespace {

// Drives the form through whole runs and reads back what the user would see and hear. Each test
// sets the preset, and the starting tick where it matters, before Start, then moves time with
// Tick, which advances the tick and runs one update. A zero preset counts up and any other used
// here counts down. The blink phase alternates from 0 at the first update, so the number of Tick
// calls, not only the time, decides which half of the flash is seen.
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
  EXPECT_EQ(form->AlarmFired(), row.alarmFired);
}

// At 100 hours the title keeps the three-digit hour while the digits have room for two. A
// countdown at exactly its target has not fired yet; one millisecond more fires it, though both
// show zeros.
INSTANTIATE_TEST_SUITE_P(
    Rows, CountTest,
    testing::Values(
        CountRow{"UpEveryField", "00:00:00.00", 3'723'450, "01:02:03.45", "01:02:03.45", 0},
        CountRow{"UpHundredHours", "00:00:00.00", 360'000'000, "100:00:00.00", "10:00:00.00", 0},
        CountRow{"DownHundredthsCut", "00:01:00.00", 5, "00:00:59.99", "00:00:59.99", 0},
        CountRow{"DownAtTheTarget", "00:00:01.00", 1'000, "00:00:00.00", "00:00:00.00", 0},
        CountRow{"DownOneMsPast", "00:00:01.00", 1'001, "00:00:00.00", "00:00:00.00", 1}),
    RowName());

// Even passes are phase 0, with zeros and the tone, odd ones phase 1, with eights and silence.
// AlarmFired stays at 1 throughout.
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
    EXPECT_EQ(form->AlarmFired(), 1);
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
  EXPECT_EQ(form->AlarmFired(), 1);
  EXPECT_TRUE(ports.accesses.empty());
}

// The start lies 256 ms before the wrap, so the second step of 200 ms crosses it and lands on tick
// 144.
TEST_F(RunTest, CountUpAcrossTheWrapOfTheTickGoesOnWithoutAJump) {
  tick = 0xFFFF'FF00;
  Start();
  for (const char* expected : {"00:00:00.20", "00:00:00.40", "00:00:00.60"}) {
    Tick();
    EXPECT_EQ(Title(), expected) << "at tick " << tick;
  }
}

// The steps leave 600, 200 and 0 ms, with the wrap inside the second one; only the extra
// millisecond fires the alarm.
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
  EXPECT_EQ(form->AlarmFired(), 0);
  Tick(1);
  EXPECT_EQ(form->AlarmFired(), 1);
}

TEST_F(RunTest, CountUpOf2To31MsAndMoreShowsTheFallingMagnitude) {
  tick = 0;
  Start();
  Tick(0x7FFF'FFFF);
  EXPECT_EQ(Title(), "596:31:23.64");
  Tick(1);  // the difference now reads as -2^31
  EXPECT_EQ(Title(), "596:31:23.64");
  // The magnitude is now 2^31 - 10000 = 2147473648 ms, so the count runs backwards.
  Tick(10'000);
  EXPECT_EQ(Title(), "596:31:13.64");
}

TEST_F(RunTest, CountdownExpired2To31MsAgoStopsFlashingAndSwitchesTheToneOff) {
  tick = 0;
  PresetText = "00:00:01.00";
  Start();
  Tick(1'000u + 0x7FFF'FFFFu);  // phase 0: the last flashing tick sounds
  ASSERT_TRUE(Sounding());
  // The difference goes from the maximum to the minimum and reads as time left again, so this
  // update must end the tone the previous one started.
  Tick(1);
  EXPECT_EQ(Title(), "596:31:23.64");
  EXPECT_FALSE(Sounding());
  Tick();
  EXPECT_EQ(Title(), "596:31:23.44");
  EXPECT_FALSE(Sounding());
  EXPECT_EQ(form->AlarmFired(), 1);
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
    // Lap holds back only what is shown; the text behind it keeps changing with each update.
    EXPECT_EQ(DisplayText, ShortString(sounding ? "00:00:00.00" : "88:88:88:88"));
  }
  // Releasing Lap is followed by an update, in phase 0, before the title is read.
  form->btHold->SetDown(false);
  Tick();
  EXPECT_EQ(Title(), "00:00:00.00");
}

}  // namespace
