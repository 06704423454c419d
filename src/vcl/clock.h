#pragma once
// Time as the program sees it: the millisecond tick, the time of day, the time
// separator and the long time format used to turn a time of day into text.

#include <chrono>
#include <cstdint>
#include <string_view>

#include "vcl/text.h"

namespace vcl {

struct TimeOfDay {
  int hour = 0;  // 0..23
  int minute = 0;
  int second = 0;
  int hundredths = 0;
  std::chrono::sys_days date{};  // the local calendar date
};

// Unsigned 32-bit milliseconds of a clock that keeps counting through suspend,
// through the replaceable platform services.
std::uint32_t GetTickCount();

// Local time and date of the system clock, through the replaceable platform services.
TimeOfDay GetTimeOfDay();

// The separator in the clock text: the first character of the locale's time format
// that separates hours from minutes; ':' when the locale gives none.
extern char TimeSeparator;
// The pattern of TimeToStr, at most 31 characters.
extern ShortString LongTimeFormat;

// Reads TimeSeparator from the user's LC_TIME locale. Called once at start-up.
void ReadTimeSeparator();

// The separator that a strftime time format (a locale's T_FMT) puts between the hour
// and the minutes: "%H.%M.%S" gives '.', "%T" and "%r" give ':'; ':' when there is none.
char SeparatorOfTimeFormat(std::string_view timeFormat);

// `time` formatted with `pattern`: "hh" the hour 00-23, "mm" the minute, "ss" the
// second, ':' the separator, any other character copied.
ShortString FormatTime(std::string_view pattern, const TimeOfDay& time, char separator);

// FormatTime with LongTimeFormat and TimeSeparator.
ShortString TimeToStr(const TimeOfDay& time);

}  // namespace vcl
