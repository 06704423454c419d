// The decisions of one tick as plain functions: the text of the moment and whether it
// signals, for each mode, phase and side of the target. No window is made.
#include "timekeeping/tick_core.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "support/row_name.h"

namespace {

using timekeeping::ClockMoment;
using timekeeping::CountMoment;
using timekeeping::Moment;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct CountRow {
  const char* name;
  std::int32_t difference;  // now - reference
  bool countUp;
  std::int32_t blinkPhase;
  const char* text;
  bool signalling;
};

class CountMomentTest : public testing::TestWithParam<CountRow> {};

TEST_P(CountMomentTest, ShowsTheCountOrTheFlash) {
  const CountRow& row = GetParam();
  const Moment moment = CountMoment(row.difference, row.countUp, row.blinkPhase);
  EXPECT_EQ(moment.text.View(), row.text);
  EXPECT_EQ(moment.signalling, row.signalling);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CountMomentTest,
    testing::Values(
        // Counting up shows the magnitude of the difference, in either phase.
        CountRow{"UpAtStart", 0, true, 1, "00:00:00.00", false},
        CountRow{"UpHundredthsCut", 1'239, true, 0, "00:00:01.23", false},
        CountRow{"UpHundredHours", 360'000'000, true, 1, "100:00:00.00", false},
        CountRow{"UpFoldedNegative", -5'000, true, 1, "00:00:05.00", false},
        CountRow{"UpMostNegative", kMin, true, 0, "596:31:23.64", false},
        // Counting down, the time left until the difference turns positive.
        CountRow{"DownTimeLeft", -61'010, false, 1, "00:01:01.01", false},
        CountRow{"DownAtTheTarget", 0, false, 0, "00:00:00.00", false},
        CountRow{"DownExpiredPhase1", 1, false, 1, "88:88:88:88", true},
        CountRow{"DownExpiredPhase0", 1, false, 0, "00:00:00.00", true},
        CountRow{"DownLongExpired", kMax, false, 1, "88:88:88:88", true},
        CountRow{"DownFoldsBackToTimeLeft", kMin, false, 1, "596:31:23.64", false}),
    RowName());

struct ClockRow {
  const char* name;
  const char* clockText;
  const char* preset;
  std::int32_t blinkPhase;
  const char* text;
  bool signalling;
};

class ClockMomentTest : public testing::TestWithParam<ClockRow> {};

TEST_P(ClockMomentTest, ShowsTheClockOrFlashesFromTheAlarmTime) {
  const ClockRow& row = GetParam();
  const Moment moment = ClockMoment(row.clockText, row.preset, row.blinkPhase);
  EXPECT_EQ(moment.text.View(), row.text);
  EXPECT_EQ(moment.signalling, row.signalling);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ClockMomentTest,
    testing::Values(
        ClockRow{"BeforeTheAlarm", "07:29:59:  ", "07:30:00.00", 1, "07:29:59:  ", false},
        ClockRow{"PastTheAlarmPhase0", "07:30:01:  ", "07:30:00.00", 0, "07:30:01:  ", true},
        ClockRow{"PastTheAlarmPhase1", "07:30:01:  ", "07:30:00.00", 1, "", true},
        ClockRow{"AfterTheAlarm", "23:59:59:  ", "07:30:00.00", 0, "23:59:59:  ", true},
        ClockRow{"PastMidnightAgainQuiet", "00:00:00:  ", "07:30:00.00", 1, "00:00:00:  ", false},
        ClockRow{"ZeroPresetSetsNoAlarm", "12:00:00:  ", "00:00:00.00", 1, "12:00:00:  ", false}),
    RowName());

}  // namespace
