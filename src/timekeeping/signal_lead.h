#pragma once
// How long until a run can first signal, so that the tone can be got ready shortly
// before: from the tick for a countdown, from the time of day for the alarm clock.
// Plain functions of values, and the one call that tells the tone at Start.

#include <cstdint>
#include <optional>

#include "vcl/clock.h"
#include "vcl/text.h"

class TMainForm;

namespace timekeeping {

// A countdown whose target is `reference` signals from the first tick at least 1 ms
// after it; 0 when that is now or past.
std::int64_t MillisecondsUntilExpiry(std::uint32_t now, std::int32_t reference);

// The first second at which the clock text (vcl::TimeToStr) reaches the preset, from
// `time` on; 0 when reached now, nothing when never.
std::optional<std::int64_t> MillisecondsUntilAlarm(const vcl::TimeOfDay& time,
                                                   const vcl::ShortString& preset);

// Tells the tone when the run just started can first signal; a count-up never does.
void ExpectSignalTone(const TMainForm& form);

}  // namespace timekeeping
