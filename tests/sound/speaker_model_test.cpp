// When the emulated speaker sounds, at which pitch, and what its listener is told.
#include "sound/speaker_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/row_name.h"

namespace {

using sound::kCounter2Port;
using sound::kSpeakerPort;
using sound::kTimerControlPort;

using sound::SpeakerModel;
using sound::Tone;

// A model whose tone changes are collected, with helpers writing whole port steps.
class SpeakerModelTest : public testing::Test {
 protected:
  // Runs after both members are built, so the callback can safely hold `this`. GoogleTest makes a
  // new fixture for each test, so `changes` starts empty.
  SpeakerModelTest() {
    model.OnToneChange = [this](Tone tone) { changes.push_back(tone); };
  }
  void Control(std::uint8_t word) { model.Write(kTimerControlPort, word); }
  // Low byte first, as control word 0xB6 asks: 3977 = 0x0F89 goes out as 0x89, then 0x0F.
  void Count(std::uint16_t count) {
    model.Write(kCounter2Port, count & 0xFF);
    model.Write(kCounter2Port, count >> 8);
  }
  void Port61(std::uint8_t value) { model.Write(kSpeakerPort, value); }

  SpeakerModel model;
  std::vector<Tone> changes;
};

// A Tone holds the timer count, not a frequency; 0 stands for silence, and its Hz() is 0.
constexpr Tone Silent{0};
constexpr Tone Alarm{3977};

struct ConditionCase {
  const char* name;
  std::uint8_t control;  // 0: none written
  bool countLoaded;
  std::uint8_t port61;
  bool sounds;
};

const ConditionCase kConditionCases[] = {
    {"AllHold", 0xB6, true, 0x03, true},        {"AllHoldHighBitsSet", 0xB6, true, 0xFF, true},
    {"GateClosed", 0xB6, true, 0x02, false},    {"DataDisabled", 0xB6, true, 0x01, false},
    {"BothClear", 0xB6, true, 0xFC, false},     {"NoCount", 0xB6, false, 0x03, false},
    {"NoControlWord", 0x00, true, 0x03, false}, {"RateGeneratorMode2", 0xB4, true, 0x03, false},
    {"OneShotMode1", 0xB2, true, 0x03, false},  {"Mode3AliasSounds", 0xBE, true, 0x03, true},
};

class SpeakerConditions : public SpeakerModelTest,
                          public testing::WithParamInterface<ConditionCase> {};

TEST_P(SpeakerConditions, SoundOnlyWhenAllHold) {
  const ConditionCase& c = GetParam();
  // 0 is free to mean "none written" because no row needs to write 0x00, itself a real control
  // word (latch counter 0).
  if (c.control != 0)
    Control(c.control);
  if (c.countLoaded)
    Count(3977);
  Port61(c.port61);
  EXPECT_EQ(model.Audible(), c.sounds ? Alarm : Silent);
}

INSTANTIATE_TEST_SUITE_P(SpeakerModel, SpeakerConditions, testing::ValuesIn(kConditionCases),
                         RowName());

TEST_F(SpeakerModelTest, PitchIsTheInputClockOverTheCount) {
  EXPECT_NEAR(Tone{3977}.Hz(), 300.02, 0.005);
  EXPECT_NEAR(Tone{1193}.Hz(), 1000.15, 0.005);
  // One more than 16 bits can hold: the 8253 timer counts 65536 when loaded with 0.
  EXPECT_NEAR(Tone{65536}.Hz(), 18.207, 0.001);
  EXPECT_EQ(Silent.Hz(), 0.0);
  Control(0xB7);  // BCD
  // In BCD these digits mean 1000, giving 1193.182 Hz; read as binary they would be 4096, about
  // 291.3 Hz.
  Count(0x1000);
  Port61(0x03);
  EXPECT_NEAR(model.Audible().Hz(), 1193.182, 0.001);
}

TEST_F(SpeakerModelTest, CountLoadedBeforeOrAfterTheGateOpens) {
  Control(0xB6);
  Count(3977);
  EXPECT_TRUE(changes.empty());
  Port61(0x03);
  EXPECT_EQ(changes, (std::vector<Tone>{Alarm}));

  Port61(0x00);
  // The new control word discards the old count, so opening the gate stays silent until both bytes
  // have arrived.
  Control(0xB6);
  Port61(0x03);
  model.Write(kCounter2Port, 0x89);
  EXPECT_EQ(changes, (std::vector<Tone>{Alarm, Silent}));
  model.Write(kCounter2Port, 0x0F);
  EXPECT_EQ(changes, (std::vector<Tone>{Alarm, Silent, Alarm}));
}

TEST_F(SpeakerModelTest, OtherCountersAndReadBackLeaveCounter2Alone) {
  Control(0xB6);
  Count(3977);
  Port61(0x03);
  // Set-up words for counters 0 and 1, their latches, then two read-back commands that select
  // counter 2 itself.
  for (std::uint8_t word : {0x36, 0x74, 0x00, 0x40, 0xD8, 0xE8})
    Control(word);
  model.Write(0x40, 0x12);
  model.Write(0x41, 0x34);
  EXPECT_EQ(model.Audible(), Alarm);
  EXPECT_EQ(changes, (std::vector<Tone>{Alarm}));
  // Those words did not move counter 2's flip-flop either.
  Count(1193);
  EXPECT_EQ(model.Audible(), Tone{1193});
}

TEST_F(SpeakerModelTest, ListenerHearsOnlyAudibleChanges) {
  Control(0xB6);
  Count(1000);  // silent: a count change is not heard
  Count(3977);
  Port61(0x03);
  Count(3977);    // the same pitch again
  Port61(0x13);   // bits 2..7 only
  Control(0x80);  // latch
  // 1193 = 0x04A9, so a model that took up the low byte alone would also report 0x0FA9 = 4009
  // here.
  Count(1193);    // a new pitch
  Port61(0x10);
  // Already silent since 0x10 cleared both low bits, so no second Silent is recorded.
  Port61(0x00);
  EXPECT_EQ(changes, (std::vector<Tone>{Alarm, Tone{1193}, Silent}));
}

TEST_F(SpeakerModelTest, Port61ReadsBackAsWritten) {
  // An int, since an 8-bit counter would wrap to 0 and never reach 256.
  for (int value = 0; value < 256; ++value) {
    Port61(static_cast<std::uint8_t>(value));
    ASSERT_EQ(model.Read(kSpeakerPort), value);
  }
}

TEST(SpeakerModel, StartValueOfPort61) {
  SpeakerModel model(0x30);
  EXPECT_EQ(model.Read(kSpeakerPort), 0x30);
  EXPECT_EQ(model.Read(0x60), 0xFF);
}

}  // namespace
