#include "vcl/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>

namespace vcl {

ShortString::ShortString(std::string_view text)
    : length_(static_cast<int>(std::min<std::size_t>(text.size(), kCapacity))) {
  // An empty view may have no data at all, which memcpy must not be given.
  if (length_ > 0) {
    std::memcpy(chars_, text.data(), static_cast<std::size_t>(length_));
  }
  chars_[length_] = '\0';
}

ShortString ShortString::Copy(int position, int count) const {
  // Pascal's Copy: a start before the first character counts from the first, a start
  // past the end or a count below one gives the empty text.
  const int start = std::max(position, 1);
  if (start > length_ || count < 1) {
    return {};
  }
  const int available = length_ - start + 1;
  return ShortString(View().substr(static_cast<std::size_t>(start - 1),
                                   static_cast<std::size_t>(std::min(count, available))));
}

std::strong_ordering operator<=>(const ShortString& a, const ShortString& b) {
  // memcmp compares as unsigned char, which is the byte order wanted here.
  const int common = std::min(a.length_, b.length_);
  const int byBytes = std::memcmp(a.chars_, b.chars_, static_cast<std::size_t>(common));
  if (byBytes != 0) {
    return byBytes < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  return a.length_ <=> b.length_;
}

ShortString Format(const char* pattern, ...) {
  char buffer[ShortString::kCapacity + 1];
  va_list arguments;
  va_start(arguments, pattern);
  const int written = std::vsnprintf(buffer, sizeof buffer, pattern, arguments);
  va_end(arguments);
  if (written < 0) {
    return {};
  }
  // vsnprintf reports the length it wanted; the buffer holds at most kCapacity of it.
  return ShortString(std::string_view(buffer, std::min(written, ShortString::kCapacity)));
}

std::int32_t IntegerOrZero(std::string_view text) {
  const std::size_t firstNonBlank = text.find_first_not_of(' ');
  if (firstNonBlank == std::string_view::npos) {
    return 0;
  }
  text.remove_prefix(firstNonBlank);
  const bool negative = text.front() == '-';
  if (text.front() == '-' || text.front() == '+') {
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return 0;
  }
  // Accumulated as a magnitude in 64 bits, so that no 32-bit overflow can happen on the way.
  const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + negative;
  std::int64_t magnitude = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      return 0;
    }
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) {
      return 0;
    }
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace vcl
