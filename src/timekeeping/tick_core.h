#pragma once
// The decisions of one tick, apart from any control: the text of the moment and whether
// it signals, worked out from the clock text or the tick difference, the preset and the
// blink phase. It reads no clock, keeps no state and allocates nothing; the tick update
// (tick_update.cpp) feeds it and acts on the answer.

#include <cstdint>

#include "vcl/text.h"

namespace timekeeping {

struct Moment {
  vcl::ShortString text;    // what the digits and the title show
  bool signalling = false;  // an alarm reached or a countdown run out
};

// Clock mode. At the alarm time and after it, the clock text flashes with an empty text
// in phase 1; a zero preset sets no alarm.
Moment ClockMoment(const vcl::ShortString& clockText, const vcl::ShortString& preset,
                   std::int32_t blinkPhase);

// Counting up, or down to the reference tick. `difference` is now - reference as
// TickDifference gives it. A countdown whose difference is positive has run out: it
// flashes "88:88:88:88" in phase 1 and "00:00:00.00" in phase 0.
Moment CountMoment(std::int32_t difference, bool countUp, std::int32_t blinkPhase);

}  // namespace timekeeping
