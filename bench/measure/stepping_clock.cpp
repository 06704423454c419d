/*
 * Installs tick and time-of-day services that share one counter, so a reading of either moves both
 * on.
 */
#include "measure/stepping_clock.h"

namespace measure {

namespace {

constexpr std::uint32_t kMillisecondsPerDay = 86'400'000;

// A tick of 1'000'200 gives 00:16:40.20 on day 0; 86'400'000 gives midnight of day 1.
vcl::TimeOfDay TimeAfterMidnight(std::uint32_t milliseconds) {
  const std::uint32_t ms = milliseconds % kMillisecondsPerDay;
  return {static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60),
          static_cast<int>(ms / 1'000 % 60), static_cast<int>(ms / 10 % 100),
          std::chrono::sys_days(std::chrono::days(milliseconds / kMillisecondsPerDay))};
}

vcl::PlatformServices Stepping(std::uint32_t& tick) {
  vcl::PlatformServices services = vcl::Services();
  services.tickCount = [&tick] { return tick += SteppingClock::kStepMilliseconds; };
  services.timeOfDay = [&tick] {
    return TimeAfterMidnight(tick += SteppingClock::kStepMilliseconds);
  };
  return services;
}

}  // namespace

// The services hold a reference to tick_, so tick_ must be declared before services_.
SteppingClock::SteppingClock(std::uint32_t startTick)
    : tick_(startTick), services_(Stepping(tick_)) {}

}  // namespace measure
