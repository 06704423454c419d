#include "vcl/clock.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstring>

#include "vcl/services.h"

namespace vcl {

char TimeSeparator = ':';
ShortString LongTimeFormat = "hh:mm:ss";

namespace {

constexpr char kDefaultSeparator = ':';
constexpr std::size_t kLongTimeFormatCapacity = 31;

// Index of the conversion character of the strftime conversion whose '%' is at `percent`,
// past its flags, field width and E/O modifier; the format's size when it ends before.
std::size_t ConversionCharacter(std::string_view format, std::size_t percent) {
  std::size_t i = percent + 1;
  while (i < format.size() && std::strchr("_-0^#", format[i]) != nullptr) {
    ++i;
  }
  while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
    ++i;
  }
  if (i < format.size() && (format[i] == 'E' || format[i] == 'O')) {
    ++i;
  }
  return i;
}

// One printable ASCII character; a byte of a multi-byte character cannot stand alone.
bool UsableSeparator(char c) {
  return c >= ' ' && c <= '~' && c != '%';
}

}  // namespace

std::uint32_t GetTickCount() {
  return Services().tickCount();
}

TimeOfDay GetTimeOfDay() {
  return Services().timeOfDay();
}

char SeparatorOfTimeFormat(std::string_view timeFormat) {
  for (std::size_t i = timeFormat.find('%'); i < timeFormat.size();
       i = timeFormat.find('%', i + 1)) {
    i = ConversionCharacter(timeFormat, i);
    if (i >= timeFormat.size()) {
      break;
    }
    const char conversion = timeFormat[i];
    if (std::strchr("TRr", conversion) != nullptr) {
      return ':';  // these stand for hours and minutes joined by a colon
    }
    if (std::strchr("HIkl", conversion) != nullptr) {
      const bool followed = i + 1 < timeFormat.size() && UsableSeparator(timeFormat[i + 1]);
      return followed ? timeFormat[i + 1] : kDefaultSeparator;
    }
  }
  return kDefaultSeparator;
}

void ReadTimeSeparator() {
  // A locale object of our own, so that the process's locale (Qt's business) stays as it is.
  const locale_t userTime = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  if (userTime == static_cast<locale_t>(0)) {
    TimeSeparator = kDefaultSeparator;
    return;
  }
  TimeSeparator = SeparatorOfTimeFormat(nl_langinfo_l(T_FMT, userTime));
  freelocale(userTime);
}

ShortString FormatTime(std::string_view pattern, const TimeOfDay& time, char separator) {
  char text[ShortString::kCapacity];
  std::size_t length = 0;
  const auto append = [&](std::string_view piece) {
    const std::size_t count = std::min(piece.size(), sizeof text - length);
    std::memcpy(text + length, piece.data(), count);
    length += count;
  };
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const std::string_view field = pattern.substr(i, 2);
    const int* value = field == "hh"   ? &time.hour
                       : field == "mm" ? &time.minute
                       : field == "ss" ? &time.second
                                       : nullptr;
    if (value != nullptr) {
      append(Format("%2.2d", *value).View());
      ++i;
    } else {
      append(pattern[i] == ':' ? std::string_view(&separator, 1) : pattern.substr(i, 1));
    }
  }
  return ShortString(std::string_view(text, length));
}

ShortString TimeToStr(const TimeOfDay& time) {
  return FormatTime(LongTimeFormat.View().substr(0, kLongTimeFormatCapacity), time, TimeSeparator);
}

}  // namespace vcl
