#pragma once
// The layout of the strip's text, "hh:mm:ss.cc": which place holds which digit and
// which separator. Every reader and writer of places takes them from here; the texts
// and the formulas that write them stay where they are, and the texts are checked
// against the layout when compiled. It holds no state and knows no control.

#include <array>
#include <cstddef>
#include <string_view>

namespace display {

// Place by place: '9' for a digit, otherwise the separator a count writes there.
inline constexpr std::string_view kStripLayout = "99:99:99.99";

inline constexpr std::size_t kStripDigitCount = 8;  // h1 h0 m1 m0 s1 s0 l1 l0
inline constexpr std::size_t kStripFieldCount = 4;  // hours, minutes, seconds, hundredths
inline constexpr std::size_t kStripSeparatorCount = kStripFieldCount - 1;

namespace layout_detail {

// The places of the digits (or of the separators), counted from 1.
template <std::size_t N>
constexpr std::array<int, N> PlacesWhere(bool digit) {
  std::array<int, N> places{};
  std::size_t found = 0;
  for (std::size_t i = 0; i < kStripLayout.size() && found < N; ++i) {
    if ((kStripLayout[i] == '9') == digit) {
      places[found++] = static_cast<int>(i + 1);
    }
  }
  return places;
}

constexpr std::size_t CountDigits() {
  std::size_t count = 0;
  for (const char c : kStripLayout) {
    count += c == '9' ? 1 : 0;
  }
  return count;
}

static_assert(CountDigits() == kStripDigitCount &&
              kStripLayout.size() == kStripDigitCount + kStripSeparatorCount);

}  // namespace layout_detail

// Where each digit of the strip reads its character, counted from 1 as
// vcl::ShortString::Copy counts, in strip order.
inline constexpr std::array<int, kStripDigitCount> kDigitPositions =
    layout_detail::PlacesWhere<kStripDigitCount>(true);

// Where the separators after the hours, the minutes and the seconds stand, counted from 1.
inline constexpr std::array<int, kStripSeparatorCount> kSeparatorPositions =
    layout_detail::PlacesWhere<kStripSeparatorCount>(false);

// The separators in order, as a count writes them.
inline constexpr std::array<char, kStripSeparatorCount> kSeparators = {
    kStripLayout[kSeparatorPositions[0] - 1], kStripLayout[kSeparatorPositions[1] - 1],
    kStripLayout[kSeparatorPositions[2] - 1]};

// Where each two-digit field starts, counted from 1: hours, minutes, seconds, hundredths.
inline constexpr std::array<int, kStripFieldCount> kFieldPositions = {
    kDigitPositions[0], kDigitPositions[2], kDigitPositions[4], kDigitPositions[6]};

// Whether a text of the strip has a digit at every digit place and none at a separator
// place (which separator it shows is the text's own business).
constexpr bool FitsStripLayout(std::string_view text) {
  if (text.size() != kStripLayout.size()) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (digit != (kStripLayout[i] == '9')) {
      return false;
    }
  }
  return true;
}

}  // namespace display
