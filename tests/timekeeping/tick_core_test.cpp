// The decisions of one tick as plain functions: the text of the moment and whether it
// signals, for each mode, phase and side of the target. No window is made.
#include "timekeeping/tick_core.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/row_name.h"

namespace {

using timekeeping::ClockMoment;
using timekeeping::CountMoment;
using timekeeping::Moment;
using timekeeping::WatchAlarm;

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

// A run's first tick, on any date.
constexpr std::chrono::sys_days kDay = std::chrono::sys_days(std::chrono::days(20'000));

TEST_P(ClockMomentTest, ShowsTheClockOrFlashesFromTheAlarmTime) {
  const ClockRow& row = GetParam();
  const bool ringing = WatchAlarm({}, kDay, row.clockText, row.preset).ringing;
  const Moment moment = ClockMoment(row.clockText, ringing, row.blinkPhase);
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

// The alarm clock over a run's ticks, each a date and a clock text; `rings` has one
// character a tick: 'x' ringing, '.' not.
struct Reading {
  std::chrono::sys_days date;
  const char* clockText;
};

struct WatchRow {
  const char* name;
  const char* preset;
  std::vector<Reading> ticks;
  const char* rings;
};

class WatchAlarmTest : public testing::TestWithParam<WatchRow> {};

TEST_P(WatchAlarmTest, RingsOnceADateUntilTheDateChanges) {
  const WatchRow& row = GetParam();
  timekeeping::AlarmWatch watch;
  std::string rings;
  for (const Reading& tick : row.ticks) {
    watch = WatchAlarm(watch, tick.date, tick.clockText, row.preset);
    rings += watch.ringing ? 'x' : '.';
  }
  EXPECT_EQ(rings, row.rings);
}

using std::chrono::March;
using std::chrono::October;
using namespace std::chrono_literals;
constexpr std::chrono::sys_days kD = 2027y / March / 14;
constexpr std::chrono::sys_days kNext = kD + std::chrono::days(1);
constexpr std::chrono::sys_days kAfter = kD + std::chrono::days(2);
constexpr std::chrono::sys_days kBefore = kD - std::chrono::days(1);
// The end of summer time in Europe/Helsinki: 04:00 EEST becomes 03:00 EET.
constexpr std::chrono::sys_days kSummerTimeEnds = 2027y / October / 31;

INSTANTIATE_TEST_SUITE_P(
    Rows, WatchAlarmTest,
    testing::Values(
        // An ordinary day and the next: reached in the preset's second, ringing until
        // midnight, again the next day.
        WatchRow{"OrdinaryDays",
                 "07:30:00.00",
                 {{kD, "07:29:59:  "},
                  {kD, "07:30:00:  "},
                  {kD, "12:00:00:  "},
                  {kD, "23:59:59:  "},
                  {kNext, "00:00:00:  "},
                  {kNext, "07:29:59:  "},
                  {kNext, "07:30:00:  "}},
                 ".xxx..x"},
        WatchRow{"StartAfterThePresetTimeRingsAtOnce", "07:30:00.00", {{kD, "08:00:00:  "}}, "x"},
        WatchRow{
            "ZeroPresetNever", "00:00:00.00", {{kD, "12:00:00:  "}, {kNext, "00:00:01:  "}}, ".."},
        WatchRow{"Hour24NeverEvenAcrossMidnight",
                 "24:00:00.00",
                 {{kD, "23:59:59:  "}, {kNext, "00:00:00:  "}, {kAfter, "13:00:00:  "}},
                 "..."},
        WatchRow{"PresetAtMidnightRingsOnIntoTheNextDay",
                 "00:00:00.50",
                 {{kD, "23:59:59:  "}, {kNext, "00:00:00:  "}, {kNext, "00:00:01:  "}},
                 "xxx"},
        // 03:30 comes twice; the alarm is reached in the first and rings on through both.
        WatchRow{"SummerTimeEndsAndTheHourRepeats",
                 "03:30:00.00",
                 {{kSummerTimeEnds, "03:29:59:  "},
                  {kSummerTimeEnds, "03:30:00:  "},
                  {kSummerTimeEnds, "03:59:59:  "},
                  {kSummerTimeEnds, "03:00:00:  "},
                  {kSummerTimeEnds, "03:30:00:  "},
                  {kSummerTimeEnds, "23:59:59:  "},
                  {kSummerTimeEnds + std::chrono::days(1), "00:00:00:  "},
                  {kSummerTimeEnds + std::chrono::days(1), "03:30:00:  "}},
                 ".xxxxx.x"},
        WatchRow{
            "StepBackTenSecondsAfterItRang",
            "07:30:00.00",
            {{kD, "07:30:00:  "}, {kD, "07:30:05:  "}, {kD, "07:29:55:  "}, {kD, "07:30:00:  "}},
            "xxxx"},
        WatchRow{
            "StepBackOneSecondAfterItRang",
            "07:30:00.00",
            {{kD, "07:30:00:  "}, {kD, "07:30:01:  "}, {kD, "07:30:00:  "}, {kD, "07:29:59:  "}},
            "xxxx"},
        WatchRow{"StepBackBeforeItRang",
                 "07:30:00.00",
                 {{kD, "07:29:55:  "}, {kD, "07:29:45:  "}, {kD, "07:30:00:  "}},
                 "..x"},
        WatchRow{"StepForwardOverTheAlarm",
                 "23:30:00.00",
                 {{kD, "23:29:54:  "}, {kD, "23:35:00:  "}},
                 ".x"},
        // A +40 min step from 23:29:54: over the alarm and midnight. It rings through
        // the new date, whose own alarm it does not repeat, and stops at its end.
        WatchRow{"StepForwardOverTheAlarmAndMidnight",
                 "23:30:00.00",
                 {{kD, "23:29:54:  "},
                  {kNext, "00:09:54:  "},
                  {kNext, "23:30:00:  "},
                  {kAfter, "00:00:00:  "},
                  {kAfter, "23:30:00:  "}},
                 ".xx.x"},
        // SIGSTOP at 23:29:50, SIGCONT the next morning, before the alarm's time.
        WatchRow{"StoppedOverTheAlarmAndMidnight",
                 "23:30:00.00",
                 {{kD, "23:29:50:  "}, {kNext, "06:10:00:  "}},
                 ".x"},
        WatchRow{"StepForwardOverMidnightOnly",
                 "07:30:00.00",
                 {{kD, "07:30:00:  "}, {kD, "23:00:00:  "}, {kNext, "00:30:00:  "}},
                 "xx."},
        WatchRow{"StepForwardOverTwoMidnights",
                 "07:30:00.00",
                 {{kD, "06:00:00:  "}, {kAfter, "06:00:00:  "}},
                 ".x"},
        WatchRow{"NeverReachedIsNotPassedOver",
                 "23:60:00.00",
                 {{kD, "23:59:59:  "}, {kNext, "00:00:05:  "}},
                 ".."},
        // Back over midnight after it rang: the earlier date does not ring, nor the
        // reached date again when the clock comes back to it.
        WatchRow{"StepBackOverMidnightAfterItRang",
                 "23:30:00.00",
                 {{kD, "23:30:00:  "},
                  {kBefore, "23:40:00:  "},
                  {kD, "00:00:00:  "},
                  {kD, "23:30:00:  "},
                  {kNext, "23:30:00:  "}},
                 "x...x"}),
    RowName());

}  // namespace
