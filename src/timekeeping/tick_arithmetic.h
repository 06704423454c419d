#pragma once
// The arithmetic of a run, apart from any control: tick differences that wrap modulo
// 2^32, the count text of a number of milliseconds, the preset read from its text, and
// whether the clock text has reached the alarm time. It reads no clock and keeps no state.

#include <cstdint>

#include "display/strip_layout.h"
#include "vcl/text.h"

namespace timekeeping {

// The text of zero: the preset that means "no preset", and the flash text of phase 0.
inline constexpr const char* kZeroText = "00:00:00.00";
// The flash text of phase 1; its last separator is a colon, as the digits never show it.
inline constexpr const char* kEightsText = "88:88:88:88";
static_assert(display::FitsStripLayout(kZeroText) && display::FitsStripLayout(kEightsText));

// now - reference modulo 2^32, read as a signed 32-bit number: 2^31 ms and more read
// as negative.
std::int32_t TickDifference(std::uint32_t now, std::int32_t reference);

// The magnitude of a difference. Unsigned, so that |-2^31| is 2,147,483,648 and not
// an overflow.
std::uint32_t Magnitude(std::int32_t difference);

// tick + milliseconds modulo 2^32.
std::int32_t AddWrapping(std::int32_t tick, std::int32_t milliseconds);

// Hours, minutes, seconds and hundredths as "%2.2d:%2.2d:%2.2d.%2.2d"; the hundredths
// are cut, not rounded, and from 100 hours on the hour has three digits or more.
vcl::ShortString CountText(std::uint32_t milliseconds);

// The two-character field of the preset at the 1-based `position`, read by
// IntegerOrZero: -9..99.
std::int32_t PresetField(const vcl::ShortString& preset, int position);

// The preset in milliseconds: the fields at the strip's field positions (1, 4, 7 and
// 10). A field reads as -9..99, so the sum always fits 32 bits.
std::int32_t PresetMilliseconds(const vcl::ShortString& preset);

// The clock text with a colon at the strip's three separator positions (3, 6 and 9), so that it
// compares with a preset by its digits whatever the locale's time separator.
vcl::ShortString WithColonSeparators(const vcl::ShortString& clockText);

// Whether the clock text has reached the alarm time: at or above the preset in byte
// order once its separators read as colons, and the preset is not zero. Equal hours,
// minutes and seconds reach it, as ':' sorts above the preset's '.'.
bool AlarmReached(const vcl::ShortString& clockText, const vcl::ShortString& preset);

}  // namespace timekeeping
