/*
 * Works out a tick's outcome from its arguments alone. In clock mode WatchAlarm comes first, since
 * ClockMoment takes the ringing flag it returns; CountMoment needs neither.
 */
#include "timekeeping/tick_core.h"

#include "timekeeping/tick_arithmetic.h"

namespace timekeeping {

namespace {

// The clock text of the day's last second: a preset it does not reach is never reached.
constexpr const char* kLastSecondText = "23:59:59:  ";

}  // namespace

AlarmWatch WatchAlarm(const AlarmWatch& before, std::chrono::sys_days date,
                      const vcl::ShortString& clockText, const vcl::ShortString& preset) {
  AlarmWatch after = before;
  after.seen = date;
  if (before.ringing && before.seen == date) {
    return after;
  }
  after.ringing = false;
  const bool reachable = !before.reached || date > *before.reached;
  // With preset 07:00:00.00, last tick on 1 May before the alarm and this one on 2 May at 00:10,
  // the clock text is below the preset, yet this rings.
  const bool passedOver = before.seen && date > *before.seen && before.reached != before.seen &&
                          AlarmReached(kLastSecondText, preset);
  if (reachable && (passedOver || AlarmReached(clockText, preset))) {
    after.reached = date;
    after.ringing = true;
  }
  return after;
}

Moment ClockMoment(const vcl::ShortString& clockText, bool ringing, std::int32_t blinkPhase) {
  if (!ringing) {
    return {clockText, false};
  }
  return {blinkPhase == 1 ? vcl::ShortString() : clockText, true};
}

Moment CountMoment(std::int32_t difference, bool countUp, std::int32_t blinkPhase) {
  // Zero still counts as running: -1500 shows 00:00:01.50, 0 shows zeros unflashing, 1 signals.
  if (countUp || difference <= 0) {
    return {CountText(Magnitude(difference)), false};
  }
  return {blinkPhase == 1 ? kEightsText : kZeroText, true};
}

}  // namespace timekeeping
