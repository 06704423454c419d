#include "timekeeping/signal_lead.h"

#include "app/Unit1.h"
#include "sound/tone.h"
#include "timekeeping/tick_arithmetic.h"

namespace timekeeping {

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

bool ReachedAt(int second, const vcl::ShortString& preset) {
  vcl::TimeOfDay time{second / 3600, second / 60 % 60, second % 60, 0};
  return AlarmReached(vcl::TimeToStr(time), preset);
}

// The first second in [from, to) at which the alarm is reached, or `to`. The clock text
// has fixed fields, so its byte order is the order of the day: once reached, it stays so.
int FirstReached(int from, int to, const vcl::ShortString& preset) {
  while (from < to) {
    int middle = from + (to - from) / 2;
    if (ReachedAt(middle, preset)) {
      to = middle;
    } else {
      from = middle + 1;
    }
  }
  return from;
}

}  // namespace

std::int64_t MillisecondsUntilExpiry(std::uint32_t now, std::int32_t reference) {
  std::int64_t left = 1 - static_cast<std::int64_t>(TickDifference(now, reference));
  return left > 0 ? left : 0;
}

std::optional<std::int64_t> MillisecondsUntilAlarm(const vcl::TimeOfDay& time,
                                                   const vcl::ShortString& preset) {
  const int now = time.hour * 3600 + time.minute * 60 + time.second;
  if (ReachedAt(now, preset)) {
    return 0;
  }
  // Reached once, it stays reached until midnight; not reached by then, it never is,
  // as every earlier second of the day is below the preset too.
  int second = FirstReached(now + 1, kSecondsPerDay, preset);
  if (second == kSecondsPerDay) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(second - now) * 1000 -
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
