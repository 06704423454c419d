// The digit panel read back pixel for pixel with the built-in artwork: the packed
// places, the stretched digits, the painting order and clock mode's black gaps.
#include <array>
#include <string>
#include <vector>

#include "artwork/expected_artwork.h"
#include "display/expected_strip.h"
#include "support/main_form_fixture.h"

namespace {

// With the built-in artwork: spacer 0-5, h1 6-25, h0 26-45, colon 46-55, m1 56-75, m0
// 76-95, colon 96-105, s1 106-125, s0 126-145, point 146-151.
QImage BuiltInPanel(const std::array<int, 8>& digits, bool clockMode) {
  return expected::Strip(expected::kBuiltInPlaces, expected::BuiltInDigits(digits), clockMode);
}

struct StripCase {
  const char* name;
  const char* text;
  bool clockMode;
  std::array<int, 8> digits;
};

const StripCase kCases[] = {
    {"zeros", "00:00:00.00", false, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"every digit", "12:34:56.78", false, {1, 2, 3, 4, 5, 6, 7, 8}},
    {"eights under colons and point", "88:88:88:88", false, {8, 8, 8, 8, 8, 8, 8, 8}},
    {"clock mode", "14:05:09:  ", true, {1, 4, 0, 5, 0, 9, 0, 0}},
};

TEST_F(MainFormTest, StartUpShowsTheBuiltInZeros) {
  ExpectSameImage(Grab(*form->pnDisplay), BuiltInPanel({}, false));
}

TEST_F(MainFormTest, ShownTextsPaintTheTabledPanel) {
  for (const StripCase& c : kCases) {
    SCOPED_TRACE(c.name);
    if (form->mnTime->Checked() != c.clockMode) {
      form->mnTime->Click();
    }
    DisplayText = c.text;
    form->ShowDigits(form);
    ExpectSameImage(Grab(*form->pnDisplay), BuiltInPanel(c.digits, c.clockMode));
  }
}

TEST_F(MainFormTest, LeavingClockModeShowsTheHundredthsAgain) {
  DisplayText = "12:34:56.78";
  form->ShowDigits(form);
  form->mnTime->Click();
  form->mnTime->Click();
  ExpectSameImage(Grab(*form->pnDisplay), BuiltInPanel({1, 2, 3, 4, 5, 6, 7, 8}, false));
}

}  // namespace
