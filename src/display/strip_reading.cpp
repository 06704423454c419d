// What a screen reader reads of the digit strip: the name "Time" and the text the
// strip shows, taken from the digits' Tags, each character where its picture is; each
// digit by the name of its place, with its value as its text and its value, and the
// mouse buttons' counting as its actions; and the moments announced whatever has the
// focus. It shows nothing and changes no digit itself.
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/Unit1.h"
#include "display/strip_layout.h"
#include "vcl/reader.h"

namespace {

// The places of the eight digits, in strip order, as a screen reader names them.
constexpr std::array<const char*, 8> kDigitPlaces = {
    "hours tens",   "hours units",   "minutes tens",    "minutes units",
    "seconds tens", "seconds units", "hundredths tens", "hundredths units"};

constexpr int kLargestDigit = 9;

// The characters the strip shows, left to right, each with the picture showing it.
std::vector<std::pair<char, const TImage*>> StripCharacters(const TMainForm& form) {
  const std::array<TImage*, 8> digits = form.StripDigits();
  // The separators' pictures, in the layout's order; the point only while it is shown.
  const std::array<const TImage*, display::kStripSeparatorCount> separators = {
      form.imCol1, form.imCol2, form.imDot};
  std::vector<std::pair<char, const TImage*>> shown;
  std::size_t digit = 0;
  std::size_t separator = 0;
  for (const char place : display::kStripLayout) {
    if (place == '9') {
      const TImage* picture = digits[digit++];
      if (picture->Visible()) {
        shown.emplace_back(static_cast<char>('0' + picture->Tag), picture);
      }
    } else {
      const TImage* picture = separators[separator++];
      if (place != '.' || picture->Visible()) {
        shown.emplace_back(place, picture);
      }
    }
  }
  return shown;
}

// The stored alarm time as the clock shows it: hh:mm:ss with the locale's separator.
std::string AlarmTime() {
  std::string time(PresetText.View().substr(0, 8));
  for (char& c : time) {
    c = c == ':' ? TimeSeparator : c;
  }
  return time;
}

}  // namespace

std::string TMainForm::StripText() const {
  std::string text;
  for (const auto& [shown, picture] : StripCharacters(*this)) {
    text += shown;
  }
  return text;
}

std::string TMainForm::SignalText() const {
  return mnTime->Checked() ? "Alarm " + AlarmTime() : "Countdown finished";
}

void TMainForm::TellReaderSignal() {
  TellReaderNotice(*pnDisplay, SignalText());
}

void TMainForm::TellReaderStop() {
  TellReaderNotice(*pnDisplay, StripText());
}

void TMainForm::TellReaderReset() {
  TellReaderNotice(*pnDisplay, "Reset");
}

void TMainForm::DescribeStrip() {
  pnDisplay->SetAccessibleName("Time");
  pnDisplay->OnGetAccessibleValue = [this] { return StripText(); };
  pnDisplay->OnGetAccessibleCharacterBounds = [this](int index) {
    const auto shown = StripCharacters(*this);
    return index >= 0 && index < static_cast<int>(shown.size())
               ? shown[static_cast<std::size_t>(index)].second->BoundsRect()
               : TRect{};
  };
  const std::array<TImage*, 8> digits = StripDigits();
  for (std::size_t place = 0; place < digits.size(); ++place) {
    TImage* digit = digits[place];
    DescribeAccessiblePart(
        *digit,
        {.Name = kDigitPlaces[place],
         .OnGetText = [digit] { return std::string(1, static_cast<char>('0' + digit->Tag)); },
         .OnGetValue = [digit] { return static_cast<int>(digit->Tag); },
         .maximumValue = kLargestDigit,
         // Counted up as often as a left button would be: the same steps, the same checks.
         .OnSetValue =
             [this, digit](int value) {
               for (int step = 0; step <= kLargestDigit && digit->Tag != value; ++step) {
                 StepDigit(*digit, true);
               }
             },
         .OnIncrease = [this, digit] { StepDigit(*digit, true); },
         .OnDecrease = [this, digit] { StepDigit(*digit, false); }});
  }
}
