// The run's arithmetic on its own: wrap-around ticks, magnitudes, count texts, presets
// and the alarm comparison of clock texts.
#include "timekeeping/tick_arithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/row_name.h"
#include "vcl/clock.h"

namespace {

using timekeeping::AddWrapping;
using timekeeping::AlarmReached;
using timekeeping::CountText;
using timekeeping::Magnitude;
using timekeeping::PresetMilliseconds;
using timekeeping::TickDifference;
using timekeeping::WithColonSeparators;

// Feeds tables of named inputs and expected results to the conversions between ticks, milliseconds
// and texts, with plain assertions where a table would add nothing. The cases share their limits:
// the largest preset, 362439990 ms, is read from its text, added near the top of the signed range
// and formatted as a count, and the magnitude of the most negative difference is formatted too. No
// state passes from one test to another, so a row can be added or removed on its own.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The clock reading is unsigned and the reference signed, as the function takes them; the result
// is the 32-bit difference read as signed, so its sign tells which side of the reference the tick
// is on.
struct DifferenceRow {
  const char* name;
  std::uint32_t now;
  std::int32_t reference;
  std::int32_t difference;
};

class TickDifferenceTest : public testing::TestWithParam<DifferenceRow> {};

TEST_P(TickDifferenceTest, WrapsModulo2To32AndReadsSigned) {
  EXPECT_EQ(TickDifference(GetParam().now, GetParam().reference), GetParam().difference);
}

// In AcrossTheWrap the reference -5 is the tick 0xFFFFFFFB, five before the wrap, so a tick of 5
// is 10 ms later. From a distance of 2^31 on the sign turns: 0x80000010 against 0 gives the
// minimum plus 16, not a large positive number.
INSTANTIATE_TEST_SUITE_P(
    Rows, TickDifferenceTest,
    testing::Values(DifferenceRow{"Elapsed", 1000, 400, 600}, DifferenceRow{"Equal", 77, 77, 0},
                    DifferenceRow{"TargetAhead", 0, 1, -1},
                    DifferenceRow{"AcrossTheWrap", 5, -5, 10},
                    DifferenceRow{"LargestPositive", 0x7FFF'FFFF, 0, kMax},
                    DifferenceRow{"TwoTo31ReadsNegative", 0x8000'0000, 0, kMin},
                    DifferenceRow{"TwoTo31FromTheMinimum", 0, kMin, kMin},
                    DifferenceRow{"MoreThanTwoTo31", 0x8000'0010, 0, kMin + 16}),
    RowName());

// The result has to be unsigned: the magnitude of the minimum, 2147483648, is one more than a
// signed 32-bit integer holds, and negating the minimum as signed would overflow.
TEST(MagnitudeTest, IsTheTrueAbsoluteValueOverTheWholeRange) {
  EXPECT_EQ(Magnitude(0), 0u);
  EXPECT_EQ(Magnitude(5), 5u);
  EXPECT_EQ(Magnitude(-5), 5u);
  EXPECT_EQ(Magnitude(kMax), 2'147'483'647u);
  EXPECT_EQ(Magnitude(kMin), 2'147'483'648u);
}

// Signed overflow is undefined in C++, so the sum must wrap by rule and not by luck. The fourth
// case adds the largest preset to a tick 100 below the maximum: the sum is 2^31 + 362439889, which
// reads as the minimum plus 362439889.
TEST(AddWrappingTest, WrapsInsteadOfOverflowing) {
  EXPECT_EQ(AddWrapping(100, 5000), 5100);
  EXPECT_EQ(AddWrapping(kMax, 1), kMin);
  EXPECT_EQ(AddWrapping(-1, 1), 0);
  EXPECT_EQ(AddWrapping(kMax - 100, 362'439'990), kMin + 362'439'889);
  EXPECT_EQ(AddWrapping(kMin, -1), kMax);
}

struct CountRow {
  const char* name;
  std::uint32_t milliseconds;
  const char* text;
};

class CountTextTest : public testing::TestWithParam<CountRow> {};

TEST_P(CountTextTest, FormatsHoursMinutesSecondsHundredths) {
  EXPECT_EQ(std::string(CountText(GetParam().milliseconds).View()), GetParam().text);
}

// Hundredths are cut, so 59995 ms stays at 59.99 and does not carry into the minute. The hours
// have at least two digits and grow as needed. 2147483647 and 2147483648 ms give the same text,
// because they differ only below a hundredth.
INSTANTIATE_TEST_SUITE_P(
    Rows, CountTextTest,
    testing::Values(CountRow{"Zero", 0, "00:00:00.00"},
                    CountRow{"BelowAHundredth", 9, "00:00:00.00"},
                    CountRow{"OneHundredth", 10, "00:00:00.01"},
                    CountRow{"HundredthsCutNotRounded", 59'995, "00:00:59.99"},
                    CountRow{"EveryField", 3'723'450, "01:02:03.45"},
                    CountRow{"LastTwoDigitHour", 359'999'999, "99:59:59.99"},
                    CountRow{"HundredHours", 360'000'000, "100:00:00.00"},
                    CountRow{"LargestPreset", 362'439'990, "100:40:39.99"},
                    CountRow{"LargestPositiveDifference", 2'147'483'647, "596:31:23.64"},
                    CountRow{"MagnitudeOfTheMinimum", 2'147'483'648u, "596:31:23.64"},
                    CountRow{"LargestTick", 4'294'967'295u, "1193:02:47.29"}),
    RowName());

// The result is signed because a field can read as negative, as the last row of the table shows.
struct PresetRow {
  const char* name;
  const char* preset;
  std::int32_t milliseconds;
};

class PresetMillisecondsTest : public testing::TestWithParam<PresetRow> {};

TEST_P(PresetMillisecondsTest, ReadsTheFourFields) {
  EXPECT_EQ(PresetMilliseconds(GetParam().preset), GetParam().milliseconds);
}

// Fields are read by position, two characters each, and are not held to 59: 99 in all four gives
// 356400000 + 5940000 + 99000 + 990 = 362439990 ms. A blank before a digit is skipped, but one
// after it makes the whole field zero. Fields the text does not reach count as zero, so "00:05" is
// five minutes. With -9 in each field the sum is -9 * 3661010 = -32949090.
INSTANTIATE_TEST_SUITE_P(Rows, PresetMillisecondsTest,
                         testing::Values(PresetRow{"Zero", "00:00:00.00", 0},
                                         PresetRow{"MinuteAndAHalf", "00:01:30.00", 90'000},
                                         PresetRow{"EveryField", "01:02:03.45", 3'723'450},
                                         PresetRow{"SecondsBeyondAMinute", "00:00:75.00", 75'000},
                                         PresetRow{"NinetyNineSeconds", "00:00:99.00", 99'000},
                                         PresetRow{"Largest", "99:99:99.99", 362'439'990},
                                         PresetRow{"LeadingBlankSkipped", " 1:00:00.00", 3'600'000},
                                         PresetRow{"TrailingBlankReadsZero", "1 :00:00.00", 0},
                                         PresetRow{"LettersReadZero", "ab:cd:ef.gh", 0},
                                         PresetRow{"SeparatorsIgnored", "01x02y03z45", 3'723'450},
                                         PresetRow{"ShortText", "00:05", 300'000},
                                         PresetRow{"Empty", "", 0},
                                         PresetRow{"SmallestFields", "-9:-9:-9.-9", -32'949'090}),
                         RowName());

// The separator is part of the row because the clock text is formatted with it, while the preset
// keeps its colons.
struct AlarmRow {
  const char* name;
  vcl::TimeOfDay time;
  char separator;
  const char* preset;
  bool reached;
};

class AlarmReachedTest : public testing::TestWithParam<AlarmRow> {};

TEST_P(AlarmReachedTest, ComparesTheClockTextWithThePreset) {
  const AlarmRow& row = GetParam();
  // The format ends in a separator and two blanks where the preset has its hundredths, so the
  // clock text has no hundredths to compare.
  const vcl::ShortString clockText = vcl::FormatTime("hh:mm:ss:  ", row.time, row.separator);
  EXPECT_EQ(AlarmReached(clockText, row.preset), row.reached) << clockText.c_str();
}

// An all-zero preset means no alarm, even at 23:59:59. The order is that of the texts, not of the
// times they stand for: 07:75 is not reached at 07:59:59 but is at 08:00:00, and 24:00 lies above
// the last clock text of the day. A raw separator would spoil this order at the third character:
// with a point, 23.00.00 would sort below 23:00:00 for the whole hour, and with a semicolon
// 07;00;00 would already sort above 07:30.
INSTANTIATE_TEST_SUITE_P(
    Rows, AlarmReachedTest,
    testing::Values(AlarmRow{"ZeroPresetAtMidnight", {0, 0, 0, 0}, ':', "00:00:00.00", false},
                    AlarmRow{"ZeroPresetLateAtNight", {23, 59, 59, 99}, ':', "00:00:00.00", false},
                    AlarmRow{"SecondBeforeThePreset", {7, 29, 59, 99}, ':', "07:30:00.99", false},
                    AlarmRow{
                        "PresetSecondIgnoresHundredths", {7, 30, 0, 0}, ':', "07:30:00.99", true},
                    AlarmRow{"LaterThatDay", {12, 0, 0, 0}, ':', "07:30:00.99", true},
                    AlarmRow{"MidnightSortsBelow", {0, 0, 0, 0}, ':', "07:30:00.99", false},
                    AlarmRow{"Hour24NeverReached", {23, 59, 59, 0}, ':', "24:00:00.00", false},
                    AlarmRow{"Minute75NotBeforeTheHour", {7, 59, 59, 0}, ':', "07:75:00.00", false},
                    AlarmRow{"Minute75AtTheNextHour", {8, 0, 0, 0}, ':', "07:75:00.00", true},
                    // The separator does not count, whether below ':' or above it.
                    AlarmRow{"PointSecondBefore", {7, 29, 59, 99}, '.', "07:30:00.00", false},
                    AlarmRow{"PointInThePresetSecond", {7, 30, 0, 0}, '.', "07:30:00.99", true},
                    AlarmRow{"PointHour23", {23, 0, 0, 0}, '.', "23:00:00.00", true},
                    AlarmRow{"PointMinute75AtTheNextHour", {8, 0, 0, 0}, '.', "07:75:00.00", true},
                    AlarmRow{"SemicolonOnTheHour", {7, 0, 0, 0}, ';', "07:30:00.00", false},
                    AlarmRow{"SemicolonInThePresetSecond", {7, 30, 0, 0}, ';', "07:30:00.00", true},
                    AlarmRow{"LetterHBeforeThePreset", {7, 29, 59, 0}, 'h', "07:30:00.00", false},
                    AlarmRow{"LetterHInThePresetSecond", {7, 30, 0, 0}, 'h', "07:30:00.00", true},
                    AlarmRow{"BlankHour23", {23, 59, 59, 0}, ' ', "23:00:00.00", true}),
    RowName());

struct SeparatorRow {
  const char* name;
  const char* text;
  const char* colons;
};

class WithColonSeparatorsTest : public testing::TestWithParam<SeparatorRow> {};

// Positions count from 1, as in a Pascal string.
TEST_P(WithColonSeparatorsTest, PutsColonsAtPositions3And6And9Only) {
  EXPECT_EQ(WithColonSeparators(GetParam().text), GetParam().colons);
}

// The replacement goes by position and not by what stands there, so "1234567890 " loses its 3, 6
// and 9. Positions past the end are left alone: "07.3" gets one colon and stays four characters
// long.
INSTANTIATE_TEST_SUITE_P(
    Rows, WithColonSeparatorsTest,
    testing::Values(SeparatorRow{"ColonsStay", "07:30:00:  ", "07:30:00:  "},
                    SeparatorRow{"Points", "07.30.00.  ", "07:30:00:  "},
                    SeparatorRow{"AboveTheColon", "07h30h00h  ", "07:30:00:  "},
                    SeparatorRow{"DigitsAndBlanksUntouched", "1234567890 ", "12:45:78:0 "},
                    SeparatorRow{"LongerTextKeepsItsTail", "07.30.00.  xyz", "07:30:00:  xyz"},
                    SeparatorRow{"ShortTextKeepsItsLength", "07.3", "07:3"},
                    SeparatorRow{"Empty", "", ""}),
    RowName());

}  // namespace
