#include "timekeeping/signal_lead.h"

#include "app/Unit1.h"
#include "display/strip_layout.h"
#include "sound/tone.h"
#include "timekeeping/tick_arithmetic.h"

namespace timekeeping {

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

// The first second of the day at which the clock text reaches a stored preset
// (hh:mm:ss.cc, fields 00..99), worked out from its fields: the clock text's fields
// compare with the preset's one by one, and in the preset's own second its ':' sorts
// above the preset's '.', so the hundredths never matter. A minute or a second of 60 or
// more is reached when the field before it moves on. kSecondsPerDay when never.
int FirstReachedSecond(const vcl::ShortString& preset) {
  if (preset == kZeroText) {
    return kSecondsPerDay;
  }
  int hour = PresetField(preset, display::kFieldPositions[0]);
  int minute = PresetField(preset, display::kFieldPositions[1]);
  int second = PresetField(preset, display::kFieldPositions[2]);
  if (second >= 60) {
    second = 0;
    ++minute;
  }
  if (minute >= 60) {
    minute = 0;
    ++hour;
  }
  return hour >= 24 ? kSecondsPerDay : hour * 3600 + minute * 60 + second;
}

}  // namespace

std::int64_t MillisecondsUntilExpiry(std::uint32_t now, std::int32_t reference) {
  std::int64_t left = 1 - static_cast<std::int64_t>(TickDifference(now, reference));
  return left > 0 ? left : 0;
}

std::optional<std::int64_t> MillisecondsUntilAlarm(const vcl::TimeOfDay& time,
                                                   const vcl::ShortString& preset) {
  const int now = time.hour * 3600 + time.minute * 60 + time.second;
  // Reached once, the alarm stays reached until midnight.
  const int reached = FirstReachedSecond(preset);
  if (reached == kSecondsPerDay) {
    return std::nullopt;
  }
  if (reached <= now) {
    return 0;
  }
  return static_cast<std::int64_t>(reached - now) * 1000 -
         static_cast<std::int64_t>(time.hundredths) * 10;
}

void ExpectSignalTone(const TMainForm& form) {
  std::optional<std::int64_t> until;
  if (form.mnTime->Checked()) {
    until = MillisecondsUntilAlarm(GetTimeOfDay(), PresetText);
  } else if (!CountUp) {
    until = MillisecondsUntilExpiry(GetTickCount(), ReferenceTick);
  }
  if (until) {
    sound::ExpectTone(*until);
  }
}

}  // namespace timekeeping
