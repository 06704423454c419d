#include "timekeeping/tick_arithmetic.h"

#include <array>

namespace timekeeping {

namespace {

constexpr std::uint32_t kMillisecondsPerHour = 3'600'000;
constexpr std::uint32_t kMillisecondsPerMinute = 60'000;
constexpr std::uint32_t kMillisecondsPerSecond = 1'000;
constexpr std::uint32_t kMillisecondsPerHundredth = 10;

// The value in at least two digits, as "%2.2d" writes it; count values stay below 10,000.
char* WriteField(char* out, std::uint32_t value) {
  if (value >= 1000) {
    *out++ = static_cast<char>('0' + value / 1000);
  }
  if (value >= 100) {
    *out++ = static_cast<char>('0' + value / 100 % 10);
  }
  *out++ = static_cast<char>('0' + value / 10 % 10);
  *out++ = static_cast<char>('0' + value % 10);
  return out;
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
  // Runs at every tick of a count: written by hand, without printf. The hours stay
  // below 1,200.
  char text[16];
  char* end = WriteField(text, milliseconds / kMillisecondsPerHour);
  *end++ = display::kSeparators[0];
  end = WriteField(end, milliseconds / kMillisecondsPerMinute % 60);
  *end++ = display::kSeparators[1];
  end = WriteField(end, milliseconds / kMillisecondsPerSecond % 60);
  *end++ = display::kSeparators[2];
  end = WriteField(end, milliseconds / kMillisecondsPerHundredth % 100);
  return std::string_view(text, static_cast<std::size_t>(end - text));
}

std::int32_t PresetField(const vcl::ShortString& preset, int position) {
  return vcl::IntegerOrZero(preset.Copy(position, 2).View());
}

std::int32_t PresetMilliseconds(const vcl::ShortString& preset) {
  // With fields of -9..99 the sum lies within -32,949,090..362,439,990.
  const std::array<int, 4>& fields = display::kFieldPositions;
  return PresetField(preset, fields[0]) * static_cast<std::int32_t>(kMillisecondsPerHour) +
         PresetField(preset, fields[1]) * static_cast<std::int32_t>(kMillisecondsPerMinute) +
         PresetField(preset, fields[2]) * static_cast<std::int32_t>(kMillisecondsPerSecond) +
         PresetField(preset, fields[3]) * static_cast<std::int32_t>(kMillisecondsPerHundredth);
}

vcl::ShortString WithColonSeparators(const vcl::ShortString& clockText) {
  // Only the separators change; a shorter text keeps the ones it has.
  const std::string_view text = clockText.View();
  char chars[vcl::ShortString::kCapacity];
  text.copy(chars, text.size());
  for (const int position : display::kSeparatorPositions) {
    const auto separator = static_cast<std::size_t>(position - 1);
    if (separator < text.size()) {
      chars[separator] = ':';
    }
  }
  return std::string_view(chars, text.size());
}

bool AlarmReached(const vcl::ShortString& clockText, const vcl::ShortString& preset) {
  return preset != kZeroText && WithColonSeparators(clockText) >= preset;
}

}  // namespace timekeeping
