// How long until a run can first signal: a countdown from its target tick, the alarm
// clock from the time of day and the preset, with the clock text's byte order.
#include "timekeeping/signal_lead.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "support/row_name.h"
#include "timekeeping/tick_arithmetic.h"
#include "vcl/clock.h"

namespace {

using timekeeping::MillisecondsUntilAlarm;
using timekeeping::MillisecondsUntilExpiry;

// Checks two functions that turn the present moment into a lead in milliseconds, where 0 means
// that the signal is due now. The expiry rows work on raw 32-bit ticks, the alarm rows on a time
// of day and a preset text. A last test needs no worked-out leads: it walks through the day and
// compares each lead with what AlarmReached says of the clock text. The alarm tests change global
// time settings and put them back afterwards.
struct ExpiryRow {
  const char* name;
  std::uint32_t now;
  std::int32_t reference;
  std::int64_t milliseconds;
};

class ExpiryTest : public testing::TestWithParam<ExpiryRow> {};

// The target tick itself still shows zero without signalling, so the lead is the remaining
// difference plus one, and 0 once the target is past.
TEST_P(ExpiryTest, SignalsFromTheFirstTickAfterTheTarget) {
  EXPECT_EQ(MillisecondsUntilExpiry(GetParam().now, GetParam().reference), GetParam().milliseconds);
}

// The difference must wrap with the tick: 0xFFFFFFF0 is 16 ticks before the wrap and the target 16
// after it, which gives 32 + 1 = 33.
INSTANTIATE_TEST_SUITE_P(Rows, ExpiryTest,
                         testing::Values(ExpiryRow{"FourSecondsLeft", 1000, 5000, 4001},
                                         ExpiryRow{"AtTheTarget", 5000, 5000, 1},
                                         ExpiryRow{"JustPast", 5001, 5000, 0},
                                         ExpiryRow{"LongPast", 905000, 5000, 0},
                                         ExpiryRow{"TargetAcrossTheWrap", 0xFFFFFFF0u, 16, 33},
                                         ExpiryRow{"PastAcrossTheWrap", 5, -10, 0}),
                         RowName());

struct AlarmRow {
  const char* name;
  vcl::TimeOfDay now;
  const char* preset;
  char separator;
  // Empty when the alarm is not reached before midnight, which differs from 0, reached now.
  std::optional<std::int64_t> milliseconds;
};

class AlarmTest : public testing::TestWithParam<AlarmRow> {
 protected:
  // The separator and the format are global, so both are saved here for TearDown to restore;
  // otherwise a row's separator would leak into later tests.
  void SetUp() override {
    savedSeparator_ = vcl::TimeSeparator;
    savedFormat_ = vcl::LongTimeFormat;
    vcl::TimeSeparator = GetParam().separator;
    vcl::LongTimeFormat = "hh:mm:ss:  ";
  }
  void TearDown() override {
    vcl::TimeSeparator = savedSeparator_;
    vcl::LongTimeFormat = savedFormat_;
  }

 private:
  char savedSeparator_ = ':';
  vcl::ShortString savedFormat_;
};

TEST_P(AlarmTest, FirstSecondTheClockTextReachesThePreset) {
  EXPECT_EQ(MillisecondsUntilAlarm(GetParam().now, GetParam().preset), GetParam().milliseconds);
}

constexpr std::int64_t kHour = 3'600'000;

// Fields are compared in order and do not carry: 07:75 is reached at 08:00:00, when the hour moves
// on, not at 08:15. From 07:59:58.40, the preset 07:59:60 is thus 2000 - 400 = 1600 ms away. 23:60
// has no later hour to move on to, so its lead is empty. Hundredths do not delay an alarm, but
// 00:00:00.01 counts as a preset where all zeros does not.
INSTANTIATE_TEST_SUITE_P(
    Rows, AlarmTest,
    testing::Values(
        AlarmRow{"HundredthsOfThePresetNeverMatter", {7, 29, 57, 50}, "07:30:00.99", ':', 2500},
        AlarmRow{"ReachedNow", {7, 30, 0, 20}, "07:30:00.99", ':', 0},
        AlarmRow{"LaterToday", {7, 0, 0, 0}, "07:30:00.00", ':', kHour / 2},
        AlarmRow{"PresetTimePassedAtOnce", {23, 0, 0, 0}, "07:30:00.00", ':', 0},
        AlarmRow{"NoPreset", {7, 0, 0, 0}, "00:00:00.00", ':', std::nullopt},
        AlarmRow{"HourNeverReached", {7, 0, 0, 0}, "24:00:00.00", ':', std::nullopt},
        AlarmRow{"MinutesPastSixtyWhenTheHourMovesOn", {7, 59, 59, 0}, "07:75:00.00", ':', 1000},
        AlarmRow{"DotSeparatorInThePresetSecond", {7, 29, 59, 0}, "07:30:00.00", '.', 1000},
        AlarmRow{"SecondsPastSixtyWhenTheMinuteMovesOn", {7, 30, 58, 0}, "07:30:75.00", ':', 2000},
        AlarmRow{"SixtySecondsCarryIntoTheHour", {7, 59, 58, 40}, "07:59:60.00", ':', 1600},
        AlarmRow{"Minute60OfHour23NeverReached", {23, 0, 0, 0}, "23:60:00.00", ':', std::nullopt},
        AlarmRow{"LastSecondOfTheDay", {0, 0, 0, 0}, "23:59:59.99", ':', 86'399'000},
        AlarmRow{"FirstSecondOfTheDay", {0, 0, 0, 0}, "00:00:00.01", ':', 0},
        AlarmRow{"EveryFieldAtItsLargest", {7, 0, 0, 0}, "99:99:99.99", ':', std::nullopt}),
    RowName());

// The lead agrees with the clock text itself: for each preset, at every 7th second of the
// day, the alarm is reached now exactly when the clock text has reached it, and otherwise
// at the second the lead names and not the second before.
class AlarmAgreesWithTheClockText : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    savedFormat_ = vcl::LongTimeFormat;
    vcl::LongTimeFormat = "hh:mm:ss:  ";
  }
  void TearDown() override { vcl::LongTimeFormat = savedFormat_; }

 private:
  vcl::ShortString savedFormat_;
};

// Valid for 0 to 86,399. The hundredths are zero, so leads from these times are whole seconds.
vcl::TimeOfDay AtSecond(int second) {
  return {second / 3600, second / 60 % 60, second % 60, 0};
}

bool TextReached(int second, const char* preset) {
  return timekeeping::AlarmReached(vcl::TimeToStr(AtSecond(second)), preset);
}

// Seven shares no factor with 60, so the steps still meet every value of the seconds field.
TEST_P(AlarmAgreesWithTheClockText, AtEverySeventhSecond) {
  const char* preset = GetParam();
  for (int now = 0; now < 86'400; now += 7) {
    SCOPED_TRACE(now);
    const std::optional<std::int64_t> lead = MillisecondsUntilAlarm(AtSecond(now), preset);
    // An empty optional is unequal to 0, so "later today" and "not today" both have to match a
    // text that has not reached the preset.
    ASSERT_EQ(lead == std::optional<std::int64_t>(0), TextReached(now, preset));
    if (lead && *lead > 0) {
      // The division loses nothing: from midnight, 07:30:00.99 gives 27,000,000 ms, so `at` is
      // 27,000 and the second before it is 07:29:59.
      const int at = now + static_cast<int>(*lead / 1000);
      ASSERT_TRUE(TextReached(at, preset));
      ASSERT_FALSE(TextReached(at - 1, preset));
    } else if (!lead) {
      // The clock's digits only rise until midnight, so checking the last second of the day covers
      // the earlier ones too.
      ASSERT_FALSE(TextReached(86'399, preset));
    }
  }
}

// Besides plain times, the presets include fields past 59 that a later minute or hour overtakes,
// such as 19:99:99.99 at 20:00:00, and ones that no time of day reaches.
INSTANTIATE_TEST_SUITE_P(Presets, AlarmAgreesWithTheClockText,
                         testing::Values("00:00:00.00", "00:00:00.01", "07:30:00.99", "07:75:00.00",
                                         "07:59:60.00", "12:34:99.00", "19:99:99.99", "23:59:59.99",
                                         "23:60:00.00", "24:00:00.00", "00:99:99.99"));

}  // namespace
