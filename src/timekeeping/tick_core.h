#pragma once
// The decisions of one tick, apart from any control: the text of the moment and whether
// it signals, worked out from the clock text or the tick difference, the preset and the
// blink phase, and what the alarm clock carries to the next tick. It reads no clock,
// keeps no state and allocates nothing; the tick update (tick_update.cpp) feeds it,
// keeps what it hands back and acts on the answer.

#include <chrono>
#include <cstdint>
#include <optional>

#include "vcl/text.h"

namespace timekeeping {

struct Moment {
  vcl::ShortString text;    // what the digits and the title show
  bool signalling = false;  // an alarm reached or a countdown run out
};

// What the alarm clock carries from one tick to the next; a run starts from the default.
struct AlarmWatch {
  std::optional<std::chrono::sys_days> seen;     // the date of the tick before
  std::optional<std::chrono::sys_days> reached;  // the last date the alarm was reached on
  bool ringing = false;                          // since it was reached, on the same date
};

// The alarm at a tick on `date` showing `clockText`. The clock text reaching the preset
// (AlarmReached) reaches the alarm, at most once a date and never on a date before the
// last one reached. Reached, it rings until the date changes, whatever the clock does
// within the date: a step back, or the hour that the end of summer time repeats. A date
// past the one of the tick before, whose alarm was not reached, rings at once: a clock
// step or a stopped process carried the time over the alarm and midnight, as a step
// over the alarm within the day rings at once by the clock text.
AlarmWatch WatchAlarm(const AlarmWatch& before, std::chrono::sys_days date,
                      const vcl::ShortString& clockText, const vcl::ShortString& preset);

// Clock mode. While the alarm rings, the clock text flashes with an empty text in phase 1.
Moment ClockMoment(const vcl::ShortString& clockText, bool ringing, std::int32_t blinkPhase);

// Counting up, or down to the reference tick. `difference` is now - reference as
// TickDifference gives it. A countdown whose difference is positive has run out: it
// flashes "88:88:88:88" in phase 1 and "00:00:00.00" in phase 0.
Moment CountMoment(std::int32_t difference, bool countUp, std::int32_t blinkPhase);

}  // namespace timekeeping
