#pragma once
// The keyboard's ways to the preset and to Lap, for a user without a mouse. F2 frames a
// digit on the strip; the arrows move the frame and count the framed digit as the
// mouse buttons do; Enter or Escape take the frame away. L does what a left click on
// Lap does. Storing the preset stays the preset menu item's business.

#include <array>

#include "vcl/keys.h"

class TMainForm;
namespace vcl {
class TImage;
}

namespace display {

// The eight display digits in the order of their places, and the places' names.
std::array<vcl::TImage*, 8> Digits(const TMainForm& form);
inline constexpr std::array<const char*, 8> kDigitPlaces = {
    "hours tens",   "hours units",   "minutes tens",    "minutes units",
    "seconds tens", "seconds units", "hundredths tens", "hundredths units"};

// Counts the digit up or down as a left or a right press on it does, and tells a
// listening screen reader its new value.
void StepDigit(TMainForm& form, vcl::TImage& digit, bool up);

// Hands the form's key presses to the keyboard's ways.
void BindKeys(TMainForm& form);

}  // namespace display
