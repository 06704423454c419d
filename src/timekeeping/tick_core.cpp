#include "timekeeping/tick_core.h"

#include "timekeeping/tick_arithmetic.h"

namespace timekeeping {

Moment ClockMoment(const vcl::ShortString& clockText, const vcl::ShortString& preset,
                   std::int32_t blinkPhase) {
  if (!AlarmReached(clockText, preset)) {
    return {clockText, false};
  }
  return {blinkPhase == 1 ? vcl::ShortString() : clockText, true};
}

Moment CountMoment(std::int32_t difference, bool countUp, std::int32_t blinkPhase) {
  if (countUp || difference <= 0) {
    return {CountText(Magnitude(difference)), false};
  }
  return {blinkPhase == 1 ? kEightsText : kZeroText, true};
}

}  // namespace timekeeping
