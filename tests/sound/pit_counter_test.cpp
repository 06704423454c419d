// Programming counter 2 of the emulated 8254: control words, count loading, reads.
#include "sound/pit_counter.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/row_name.h"

namespace {

using sound::PitCounter;

// One row of the control-word table: the control byte is written first, then the count bytes in
// order, and the remaining fields are what the counter must report. Rows with no complete count
// put 0 in the divisor, which is not compared.
struct ControlCase {
  const char* name;
  std::uint8_t control;
  std::vector<std::uint8_t> counts;
  bool loaded;
  int mode;
  std::uint32_t divisor;  // when loaded
};

// 0xB6 is 10 11 011 0 in binary: counter 2, low byte then high, mode 3, binary count. The bytes
// 0x89, 0x0F then make 0x0F89 = 15 * 256 + 137 = 3977. With the lowest bit set (0xB7) the digits
// are decimal, so 0x77, 0x39 also give 3977.
const ControlCase kControlCases[] = {
    {"LowThenHighSquareWave", 0xB6, {0x89, 0x0F}, true, 3, 3977},
    {"LowThenHighHalfWritten", 0xB6, {0x89}, false, 3, 0},
    {"LowThenHighTwoCounts", 0xB6, {0x89, 0x0F, 0x34, 0x12}, true, 3, 0x1234},
    {"LowByteOnly", 0x96, {0x89}, true, 3, 0x89},
    {"HighByteOnly", 0xA6, {0x0F}, true, 3, 0x0F00},
    {"ZeroIs65536", 0xB6, {0x00, 0x00}, true, 3, 65536},
    {"BcdCount", 0xB7, {0x77, 0x39}, true, 3, 3977},
    {"BcdZeroIs10000", 0xB7, {0x00, 0x00}, true, 3, 10000},
    {"Mode111IsMode3", 0xBE, {0x89, 0x0F}, true, 3, 3977},
    {"Mode110IsMode2", 0xBC, {0x89, 0x0F}, true, 2, 3977},
    {"Mode0", 0xB0, {0x89, 0x0F}, true, 0, 3977},
    {"Mode5", 0xBA, {0x89, 0x0F}, true, 5, 3977},
    {"NoCountYet", 0xB6, {}, false, 3, 0},
};

class ControlWords : public testing::TestWithParam<ControlCase> {};

TEST_P(ControlWords, LoadTheCountTheAccessModeSays) {
  PitCounter counter;
  counter.WriteControl(GetParam().control);
  for (std::uint8_t byte : GetParam().counts)
    counter.WriteCount(byte);
  // The mode comes from the control word alone, so it is checked even for rows whose count is
  // missing or half written.
  EXPECT_EQ(counter.Mode(), GetParam().mode);
  EXPECT_EQ(counter.CountLoaded(), GetParam().loaded);
  if (GetParam().loaded) {
    EXPECT_EQ(counter.Divisor(), GetParam().divisor);
  }
}

INSTANTIATE_TEST_SUITE_P(PitCounter, ControlWords, testing::ValuesIn(kControlCases), RowName());

TEST(PitCounter, CountsBeforeTheFirstControlWordAreIgnored) {
  PitCounter counter;
  counter.WriteCount(0x89);
  counter.WriteCount(0x0F);
  EXPECT_FALSE(counter.CountLoaded());
  // The flip-flop was not moved by them: the next two bytes are low, then high.
  counter.WriteControl(0xB6);
  counter.WriteCount(0x89);
  counter.WriteCount(0x0F);
  EXPECT_EQ(counter.Divisor(), 3977u);
}

TEST(PitCounter, ControlWordUnloadsAndResetsTheFlipFlop) {
  PitCounter counter;
  counter.WriteControl(0xB6);
  counter.WriteCount(0x34);  // low byte of a count left half written
  counter.WriteControl(0xB6);
  EXPECT_FALSE(counter.CountLoaded());
  counter.WriteCount(0x89);
  // Had the flip-flop stayed on the high byte, 0x89 would have completed 0x8934 and counted as
  // loaded here.
  EXPECT_FALSE(counter.CountLoaded());
  counter.WriteCount(0x0F);
  EXPECT_EQ(counter.Divisor(), 3977u);
}

TEST(PitCounter, HalfWrittenCountKeepsTheOldOneRunning) {
  PitCounter counter;
  counter.WriteControl(0xB6);
  counter.WriteCount(0x89);
  counter.WriteCount(0x0F);
  // A new low byte has to wait for its high byte; taken at once, it would turn 0x0F89 into 0x0F00.
  counter.WriteCount(0x00);
  EXPECT_TRUE(counter.CountLoaded());
  EXPECT_EQ(counter.Divisor(), 3977u);
  counter.WriteCount(0x10);
  EXPECT_EQ(counter.Divisor(), 0x1000u);
}

TEST(PitCounter, LatchCommandKeepsModeAndCount) {
  PitCounter counter;
  counter.WriteControl(0xB6);
  counter.WriteCount(0x89);
  counter.WriteCount(0x0F);
  // Access bits 00 make this a latch command, so its zero mode bits must not be taken as mode 0.
  counter.WriteControl(0x80);  // counter 2 latch
  EXPECT_EQ(counter.Mode(), 3);
  EXPECT_TRUE(counter.CountLoaded());
  EXPECT_EQ(counter.ReadCount(), 0x89);
  EXPECT_EQ(counter.ReadCount(), 0x0F);
  // The low-then-high access still holds for writes.
  counter.WriteCount(0x34);
  counter.WriteCount(0x12);
  EXPECT_EQ(counter.Divisor(), 0x1234u);
}

TEST(PitCounter, LatchedCountIsHeldUntilRead) {
  PitCounter counter;
  counter.WriteControl(0xB6);
  counter.WriteCount(0x89);
  counter.WriteCount(0x0F);
  counter.WriteControl(0x80);
  // Loads 0x1234 behind the latch, so the reads below can tell the held 0x0F89 from the new count.
  counter.WriteCount(0x34);
  counter.WriteCount(0x12);
  counter.WriteControl(0x80);  // ignored: the first latch is not read yet
  EXPECT_EQ(counter.ReadCount(), 0x89);
  EXPECT_EQ(counter.ReadCount(), 0x0F);
  // Released: reads follow the counting element again.
  EXPECT_EQ(counter.ReadCount(), 0x34);
  EXPECT_EQ(counter.ReadCount(), 0x12);
}

TEST(PitCounter, SingleByteAccessReadsOneByte) {
  PitCounter counter;
  counter.WriteControl(0xA6);  // high byte only
  counter.WriteCount(0x0F);
  EXPECT_EQ(counter.ReadCount(), 0x0F);
  // With one-byte access there is no low and high turn to take, so a second read gives the same
  // byte.
  EXPECT_EQ(counter.ReadCount(), 0x0F);
  counter.WriteControl(0x96);  // low byte only
  counter.WriteCount(0x89);
  EXPECT_EQ(counter.ReadCount(), 0x89);
}

}  // namespace
