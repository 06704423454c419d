// Stop on the real window: what each kind of run leaves on the digits, in the title,
// in AlarmFired and at the ports, and Lap released.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/Unit1.h"
#include "support/row_name.h"
#include "timekeeping/run_fixture.h"

namespace {

using sound::kSpeakerPort;

struct StopRow {
  const char* name;
  bool clock;
  bool sound;
  const char* preset;
  std::uint32_t elapsed;
  const char* digits;
  bool sounds;  // the alarm sounds before Stop, so the ports are touched
};

class StopTest : public RunTest, public testing::WithParamInterface<StopRow> {};

// One tick after Start: it runs in phase 0, so a signalled alarm sounds when Stop comes.
TEST_P(StopTest, LeavesTheStoppedStateAndTheLastValue) {
  const StopRow& row = GetParam();
  if (row.clock) {
    form->mnTime->Click();
    timeOfDay = {7, 45, 0, 0};
  }
  if (!row.sound) {
    form->mnSound->Click();
  }
  PresetText = row.preset;
  Start();
  Tick(row.elapsed);
  ASSERT_EQ(Sounding(), row.sounds);
  Stop();
  EXPECT_EQ(Digits(), row.digits);
  EXPECT_EQ(Title(), "Velsora 1.0");
  EXPECT_EQ(form->AlarmFired(), 0);
  EXPECT_FALSE(Sounding());
  EXPECT_EQ(!ports.accesses.empty(), row.sounds);
  EXPECT_FALSE(form->Timer1->Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StopTest,
    testing::Values(
        StopRow{"CountUp", false, true, "00:00:00.00", 5'000, "00:00:05.00", false},
        StopRow{"CountdownWithTimeLeft", false, true, "00:01:30.00", 5'000, "00:01:25.00", false},
        StopRow{"ExpiredCountdown", false, true, "00:00:01.00", 5'000, "88:88:88.88", true},
        StopRow{"ExpiredCountdownSoundOff", false, false, "00:00:01.00", 5'000, "88:88:88.88",
                false},
        StopRow{"ClockBeforeTheAlarm", true, true, "08:00:00.00", 200, "07:45:00.00", false},
        StopRow{"ClockAlarmReached", true, true, "07:30:00.00", 200, "00:00:00.00", true},
        StopRow{"ClockAlarmSoundOff", true, false, "07:30:00.00", 200, "00:00:00.00", false}),
    RowName());

// Stop switches the tone off itself, then its last update (always in phase 1) beats off.
TEST_F(RunTest, StopOfASoundingCountdownSwitchesTheToneOffFirst) {
  PresetText = "00:00:01.00";
  Start();
  Tick(1'001);
  ASSERT_TRUE(Sounding());
  ports.accesses.clear();
  Stop();
  EXPECT_EQ(ports.accesses,
            (std::vector<PortAccess>{
                PortAccess::Read(kSpeakerPort, 0x03), PortAccess::Write(kSpeakerPort, 0x00),
                PortAccess::Read(kSpeakerPort, 0x00), PortAccess::Write(kSpeakerPort, 0x00)}));
}

class StopPhaseTest : public RunTest, public testing::WithParamInterface<int> {};

// Whichever phase the last tick had, Stop's update runs in phase 1 and ends on eights.
TEST_P(StopPhaseTest, StopOfAnExpiredCountdownEndsOnEights) {
  PresetText = "00:00:01.00";
  Start();
  Tick(1'001);
  if (GetParam() == 1) {
    Tick();
  }
  ASSERT_EQ(form->BlinkPhase(), GetParam());
  Stop();
  EXPECT_EQ(Digits(), "88:88:88.88");
}

INSTANTIATE_TEST_SUITE_P(LastTickInPhase, StopPhaseTest, testing::Values(0, 1));

TEST_F(RunTest, StopWithLapDownShowsTheFinalValueAndReleasesLap) {
  Start();
  Tick(1'000);
  form->btHold->SetDown(true);
  Tick(1'000);
  EXPECT_EQ(Title(), "00:00:01.00");
  tick += 2'000;
  Stop();
  EXPECT_EQ(Digits(), "00:00:04.00");
  EXPECT_FALSE(form->btHold->Down());
  EXPECT_EQ(Title(), "Velsora 1.0");
}

}  // namespace
