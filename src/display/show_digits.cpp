// ShowDigits: mirrors DisplayText into the application title and gives each of the
// eight display digits the picture of the digit at its own place in the text (its place
// in the strip's layout). It only touches digits whose value changed, and never the
// colons, the point or the spacer.
#include <array>
#include <string>

#include "app/Unit1.h"
#include "display/strip_layout.h"
#include "vcl/paint_batch.h"

namespace {

// '0'..'9' give their value; any other character, or a place past the end, gives 0,
// as IntegerOrZero reads a text of that one character. Runs for eight places at every
// tick: reads the character in place rather than through a substring.
int DigitAt(const ShortString& text, int position) {
  if (position > text.Length()) {
    return 0;
  }
  const char c = text.View()[static_cast<std::size_t>(position - 1)];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

void TMainForm::ShowDigits(TObject* /*Sender*/) {
  Application->SetTitle(std::string(DisplayText.View()));
  std::array<int, 8> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = DigitAt(DisplayText, display::kDigitPositions[i]);
  }
  const std::array<TImage*, 8> digits = StripDigits();
  // The changed digits go to the screen as one area.
  const vcl::TPaintBatch batch(*pnDisplay);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // The Tag follows the picture, so a picture that fails to change is tried again
    // at the next call.
    if (digits[i]->Tag != values[i]) {
      digits[i]->SetPicture(DigitImages[values[i]]->Picture());
      digits[i]->Tag = values[i];
    }
  }
}
