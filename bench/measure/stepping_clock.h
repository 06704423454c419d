#pragma once
// A clock for driving the tick update without waiting: every reading of the tick or of
// the time of day moves it on by one timer period; the time of day is the tick read as
// milliseconds after midnight of day 0, and its date the days of the tick. It replaces
// the platform's tick and time of day for its lifetime; the other services stay as
// they were.

#include <cstdint>

#include "vcl/services.h"

namespace measure {

class SteppingClock {
 public:
  static constexpr std::uint32_t kStepMilliseconds = 200;

  explicit SteppingClock(std::uint32_t startTick);

 private:
  std::uint32_t tick_;
  vcl::ScopedServices services_;
};

}  // namespace measure
