#include "display/strip_reading.h"

#include "app/Unit1.h"
#include "display/preset_keys.h"
#include "vcl/reader.h"

namespace display {
namespace {

void AppendDigit(std::string& text, const TImage& digit) {
  if (digit.Visible()) {
    text += static_cast<char>('0' + digit.Tag);
  }
}

}  // namespace

std::string StripText(const TMainForm& form) {
  std::string text;
  AppendDigit(text, *form.h1);
  AppendDigit(text, *form.h0);
  text += ':';
  AppendDigit(text, *form.m1);
  AppendDigit(text, *form.m0);
  text += ':';
  AppendDigit(text, *form.s1);
  AppendDigit(text, *form.s0);
  if (form.imDot->Visible()) {
    text += '.';
  }
  AppendDigit(text, *form.l1);
  AppendDigit(text, *form.l0);
  return text;
}

void DescribeStrip(TMainForm& form) {
  form.pnDisplay->SetAccessibleName("Time");
  form.pnDisplay->OnGetAccessibleValue = [&form] { return StripText(form); };
  const std::array<TImage*, 8> digits = Digits(form);
  for (std::size_t place = 0; place < digits.size(); ++place) {
    TImage* digit = digits[place];
    DescribeAccessiblePart(
        *digit,
        {.Name = kDigitPlaces[place],
         .OnGetText = [digit] { return std::string(1, static_cast<char>('0' + digit->Tag)); },
         .OnIncrease = [&form, digit] { StepDigit(form, *digit, true); },
         .OnDecrease = [&form, digit] { StepDigit(form, *digit, false); }});
  }
}

}  // namespace display
