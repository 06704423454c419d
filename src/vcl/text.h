#pragma once
// Pascal-style text helpers: a 255-character string held by value, printf-style
// formatting into it, reading an integer from text and the byte order of texts.
// None of them allocates; none of them raises an error.

#include <compare>
#include <cstdint>
#include <string_view>

namespace vcl {

class ShortString {
 public:
  static constexpr int kCapacity = 255;

  constexpr ShortString() = default;
  // Longer texts are cut to kCapacity characters.
  ShortString(std::string_view text);  // NOLINT: implicit, as the run time's strings convert
  ShortString(const char* text) : ShortString(std::string_view(text)) {}  // NOLINT: likewise

  int Length() const { return length_; }
  bool Empty() const { return length_ == 0; }
  const char* c_str() const { return chars_; }
  std::string_view View() const { return {chars_, static_cast<std::size_t>(length_)}; }

  // The substring of `count` characters starting at the 1-based `position`; empty or
  // shorter when the text ends before.
  ShortString Copy(int position, int count) const;

  friend bool operator==(const ShortString& a, const ShortString& b) {
    return a.View() == b.View();
  }
  // Byte order: unsigned 8-bit codes, the first difference decides, a prefix is the lesser.
  friend std::strong_ordering operator<=>(const ShortString& a, const ShortString& b);

 private:
  int length_ = 0;
  char chars_[kCapacity + 1] = {};
};

// printf-style formatting ("%2.2d", "%1d", ...), cut to 255 characters.
ShortString Format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// The text read as a decimal integer after leading blanks; 0 when it is not wholly a
// number (empty, blank, trailing characters, out of the 32-bit range).
std::int32_t IntegerOrZero(std::string_view text);

}  // namespace vcl
