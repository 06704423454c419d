#include "timekeeping/tick_arithmetic.h"

namespace timekeeping {

namespace {

constexpr std::uint32_t kMillisecondsPerHour = 3'600'000;
constexpr std::uint32_t kMillisecondsPerMinute = 60'000;
constexpr std::uint32_t kMillisecondsPerSecond = 1'000;
constexpr std::uint32_t kMillisecondsPerHundredth = 10;

std::int32_t Field(const vcl::ShortString& text, int position) {
  return vcl::IntegerOrZero(text.Copy(position, 2).View());
}

}  // namespace

std::int32_t TickDifference(std::uint32_t now, std::int32_t reference) {
  // Unsigned subtraction wraps by definition; the conversion to signed is modular.
  return static_cast<std::int32_t>(now - static_cast<std::uint32_t>(reference));
}

std::uint32_t Magnitude(std::int32_t difference) {
  const auto bits = static_cast<std::uint32_t>(difference);
  return difference < 0 ? 0u - bits : bits;
}

std::int32_t AddWrapping(std::int32_t tick, std::int32_t milliseconds) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(tick) +
                                   static_cast<std::uint32_t>(milliseconds));
}

vcl::ShortString CountText(std::uint32_t milliseconds) {
  // Every field is below 1,200, so the conversions to int keep the values.
  const auto hours = static_cast<int>(milliseconds / kMillisecondsPerHour);
  const auto minutes = static_cast<int>(milliseconds / kMillisecondsPerMinute % 60);
  const auto seconds = static_cast<int>(milliseconds / kMillisecondsPerSecond % 60);
  const auto hundredths = static_cast<int>(milliseconds / kMillisecondsPerHundredth % 100);
  return vcl::Format("%2.2d:%2.2d:%2.2d.%2.2d", hours, minutes, seconds, hundredths);
}

std::int32_t PresetMilliseconds(const vcl::ShortString& preset) {
  // With fields of -9..99 the sum lies within -32,949,090..362,439,990.
  return Field(preset, 1) * static_cast<std::int32_t>(kMillisecondsPerHour) +
         Field(preset, 4) * static_cast<std::int32_t>(kMillisecondsPerMinute) +
         Field(preset, 7) * static_cast<std::int32_t>(kMillisecondsPerSecond) +
         Field(preset, 10) * static_cast<std::int32_t>(kMillisecondsPerHundredth);
}

bool AlarmReached(const vcl::ShortString& clockText, const vcl::ShortString& preset) {
  return preset != kZeroText && clockText >= preset;
}

}  // namespace timekeeping
