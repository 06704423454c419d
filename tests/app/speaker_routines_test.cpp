// The speaker routines at port level, replayed against the port recorder.
#include <gtest/gtest.h>

#include <vector>

#include "app/Unit1.h"
#include "sound/speaker_writes.h"
#include "support/main_form_fixture.h"
#include "support/port_recorder.h"
#include "support/row_name.h"

namespace {

using sound::kCounter2Port;
using sound::kSpeakerPort;
using sound::kTimerControlPort;

using Accesses = std::vector<PortAccess>;

// R and W keep the expected lists short enough to read as a sequence of port accesses.
PortAccess R(std::uint16_t port, std::uint8_t value) {
  return PortAccess::Read(port, value);
}
PortAccess W(std::uint16_t port, std::uint8_t value) {
  return PortAccess::Write(port, value);
}

// The tone-on step's accesses for a given start value of port 0x61.
struct OnCase {
  const char* name;
  std::uint8_t port61;
  Accesses expected;
};

// Only when both low bits of port 0x61 are clear does the step set them and write the control
// byte: 0xFC has both clear and becomes 0xFC | 0x03 = 0xFF. With either bit set, as in 0x01 or
// 0x02, just the divisor is written. Its low byte 0x89 goes first, then 0x0F: 0x0F89 = 3977, about
// 300 Hz from the PC timer's 1193182 Hz.
const OnCase kOnCases[] = {
    {"BothClear",
     0x00,
     {R(kSpeakerPort, 0x00), W(kSpeakerPort, 0x03), W(kTimerControlPort, 0xB6),
      W(kCounter2Port, 0x89), W(kCounter2Port, 0x0F)}},
    {"BothClearHighBitsKept",
     0xFC,
     {R(kSpeakerPort, 0xFC), W(kSpeakerPort, 0xFF), W(kTimerControlPort, 0xB6),
      W(kCounter2Port, 0x89), W(kCounter2Port, 0x0F)}},
    {"BothSet", 0x03, {R(kSpeakerPort, 0x03), W(kCounter2Port, 0x89), W(kCounter2Port, 0x0F)}},
    {"BothSetHighBits",
     0x5B,
     {R(kSpeakerPort, 0x5B), W(kCounter2Port, 0x89), W(kCounter2Port, 0x0F)}},
    {"OnlyGate", 0x01, {R(kSpeakerPort, 0x01), W(kCounter2Port, 0x89), W(kCounter2Port, 0x0F)}},
    {"OnlyDataEnable",
     0x02,
     {R(kSpeakerPort, 0x02), W(kCounter2Port, 0x89), W(kCounter2Port, 0x0F)}},
    {"OnlyGateHighBits",
     0xA1,
     {R(kSpeakerPort, 0xA1), W(kCounter2Port, 0x89), W(kCounter2Port, 0x0F)}},
};

// The tone-off step: read, then bits 2..7 written back with the speaker bits clear.
struct OffCase {
  const char* name;
  std::uint8_t port61;
  std::uint8_t written;
};

// The written value is port61 & 0xFC: 0x4A gives 0x48 and 0x21 gives 0x20. The write is expected
// even when the speaker is already silent, as in the first two rows.
const OffCase kOffCases[] = {
    {"Silent", 0x00, 0x00},   {"SilentHighBits", 0xB4, 0xB4},
    {"Sounding", 0x03, 0x00}, {"SoundingHighBits", 0xFF, 0xFC},
    {"OnlyGate", 0x21, 0x20}, {"OnlyDataEnable", 0x4A, 0x48},
};

// SpeakerBeat reads its phase from the form, so this needs the window fixture. WithParamInterface
// adds the parameter without bringing in a second testing::Test base, which TestWithParam would
// do.
class ToneOn : public MainFormTest, public testing::WithParamInterface<OnCase> {};

TEST_P(ToneOn, BeatInPhaseZero) {
  PortRecorder ports(GetParam().port61);
  // Sends the port routines to the recorder until the end of the scope. It is declared after the
  // recorder, so it is gone before the recorder is.
  sound::ScopedPortSpace use(ports);
  form->pnDisplay->Tag = 0;
  SpeakerBeat();
  // The whole list is compared, so an extra access or a changed order fails as well as a wrong
  // value.
  EXPECT_EQ(ports.accesses, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(SpeakerBeat, ToneOn, testing::ValuesIn(kOnCases), RowName());

class ToneOff : public testing::TestWithParam<OffCase> {};

TEST_P(ToneOff, SpeakerOff) {
  PortRecorder ports(GetParam().port61);
  sound::ScopedPortSpace use(ports);
  SpeakerOff();
  EXPECT_EQ(ports.accesses,
            (Accesses{R(kSpeakerPort, GetParam().port61), W(kSpeakerPort, GetParam().written)}));
}

INSTANTIATE_TEST_SUITE_P(Step, ToneOff, testing::ValuesIn(kOffCases), RowName());

class ToneOffByBeat : public MainFormTest, public testing::WithParamInterface<int> {};

// Any phase but 0 is the off step, whatever the speaker's state.
TEST_P(ToneOffByBeat, BeatInOtherPhases) {
  // 0x93 has both speaker bits and some high bits set, so the off step must leave 0x93 & 0xFC =
  // 0x90.
  PortRecorder ports(0x93);
  sound::ScopedPortSpace use(ports);
  form->pnDisplay->Tag = GetParam();
  SpeakerBeat();
  EXPECT_EQ(ports.accesses, (Accesses{R(kSpeakerPort, 0x93), W(kSpeakerPort, 0x90)}));
}

// 2 and -1 are there so that a routine that tests for phase 1, instead of for anything but 0,
// would fail.
INSTANTIATE_TEST_SUITE_P(SpeakerBeat, ToneOffByBeat, testing::Values(1, 2, -1));

class RhythmWrites : public MainFormTest {};

// The sound tests play the rhythm's writes as data, without the window: these are they.
TEST_F(RhythmWrites, AreTheSoundTestsOwn) {
  auto writes = [](std::span<const PortWrite> list) {
    Accesses accesses;
    for (const PortWrite& write : list) {
      accesses.push_back(W(write.port, write.value));
    }
    return accesses;
  };
  // One recorder serves all three beats and only its list is emptied between them.
  PortRecorder ports(0x00);
  sound::ScopedPortSpace use(ports);
  form->pnDisplay->Tag = 0;
  SpeakerBeat();
  EXPECT_EQ(ports.Only(PortAccess::kWrite), writes(kToneOnWrites));
  ports.accesses.clear();
  // A second beat in phase 0 has a list of its own: with the speaker bits already set, the divisor
  // alone is written, as in the BothSet row.
  SpeakerBeat();
  EXPECT_EQ(ports.Only(PortAccess::kWrite), writes(kToneAgainWrites));
  ports.accesses.clear();
  form->pnDisplay->Tag = 1;
  SpeakerBeat();
  EXPECT_EQ(ports.Only(PortAccess::kWrite), writes(kToneOffWrites));
}

TEST(PortRoutines, PassBytesThroughUnchanged) {
  PortRecorder ports(0xE7);
  sound::ScopedPortSpace use(ports);
  // The result is wider than a byte and its upper part must be zero. A sign-extended 0xE7 would
  // not compare equal.
  EXPECT_EQ(InPort(kSpeakerPort), 0x00E7);
  EXPECT_EQ(InPort(kCounter2Port), 0x00FF);
  OutPort(kTimerControlPort, 0xB6);
  OutPort(kSpeakerPort, 0x00);
  EXPECT_EQ(ports.accesses, (Accesses{R(kSpeakerPort, 0xE7), R(kCounter2Port, 0xFF),
                                      W(kTimerControlPort, 0xB6), W(kSpeakerPort, 0x00)}));
}

TEST(PortRoutines, ScopedSpaceRestoresTheEarlierOne) {
  PortRecorder outer, inner;
  sound::ScopedPortSpace useOuter(outer);
  {
    sound::ScopedPortSpace useInner(inner);
    OutPort(kSpeakerPort, 0x01);
  }
  // The inner scope has ended, so this write must reach the outer recorder. That list holding 0x02
  // alone also shows that the inner write did not pass through.
  OutPort(kSpeakerPort, 0x02);
  EXPECT_EQ(inner.accesses, (Accesses{W(kSpeakerPort, 0x01)}));
  EXPECT_EQ(outer.accesses, (Accesses{W(kSpeakerPort, 0x02)}));
}

}  // namespace
