// What a screen reader reads of the digit strip: the name "Time" and the text the
// strip shows, taken from the digits' Tags; and each digit by the name of its place,
// with its value as its text and the mouse buttons' counting as its actions. It shows
// nothing and changes no digit itself.
#include <array>
#include <cstddef>
#include <string>

#include "app/Unit1.h"
#include "vcl/reader.h"

namespace {

// The places of the eight digits, in strip order, as a screen reader names them.
constexpr std::array<const char*, 8> kDigitPlaces = {
    "hours tens",   "hours units",   "minutes tens",    "minutes units",
    "seconds tens", "seconds units", "hundredths tens", "hundredths units"};

void AppendDigit(std::string& text, const TImage& digit) {
  if (digit.Visible()) {
    text += static_cast<char>('0' + digit.Tag);
  }
}

}  // namespace

std::string TMainForm::StripText() const {
  const std::array<TImage*, 8> digits = StripDigits();
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i == 2 || i == 4) {
      text += ':';
    } else if (i == 6 && imDot->Visible()) {
      text += '.';
    }
    AppendDigit(text, *digits[i]);
  }
  return text;
}

void TMainForm::DescribeStrip() {
  pnDisplay->SetAccessibleName("Time");
  pnDisplay->OnGetAccessibleValue = [this] { return StripText(); };
  const std::array<TImage*, 8> digits = StripDigits();
  for (std::size_t place = 0; place < digits.size(); ++place) {
    TImage* digit = digits[place];
    DescribeAccessiblePart(
        *digit,
        {.Name = kDigitPlaces[place],
         .OnGetText = [digit] { return std::string(1, static_cast<char>('0' + digit->Tag)); },
         .OnIncrease = [this, digit] { StepDigit(*digit, true); },
         .OnDecrease = [this, digit] { StepDigit(*digit, false); }});
  }
}
