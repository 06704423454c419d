// What a screen reader reads of the digit strip: the name "Time" and the text the
// strip shows, taken from the digits' Tags. It shows nothing and changes no digit.
#include <array>
#include <cstddef>
#include <string>

#include "app/Unit1.h"

namespace {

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
}
