// What a screen reader reads of the digit strip: the name "Time" and the text the
// strip shows, taken from the digits' Tags. It shows nothing and changes no digit.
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
  std::string text;
  AppendDigit(text, *h1);
  AppendDigit(text, *h0);
  text += ':';
  AppendDigit(text, *m1);
  AppendDigit(text, *m0);
  text += ':';
  AppendDigit(text, *s1);
  AppendDigit(text, *s0);
  if (imDot->Visible()) {
    text += '.';
  }
  AppendDigit(text, *l1);
  AppendDigit(text, *l0);
  return text;
}

void TMainForm::DescribeStrip() {
  pnDisplay->SetAccessibleName("Time");
  pnDisplay->OnGetAccessibleValue = [this] { return StripText(); };
}
