#pragma once
// What a screen reader reads of the digit strip: the name "Time" and the text the
// strip shows, taken from the digits' Tags; and each digit by the name of its place,
// with its value as its text and the mouse buttons' counting as its actions. It shows
// nothing and changes no digit itself.

#include <string>

class TMainForm;

namespace display {

// "12:34:56.78"; without the point and the hundredths while they are hidden (clock mode).
std::string StripText(const TMainForm& form);

// Gives the strip its name and its text as the value a reader reads, and describes the
// digits.
void DescribeStrip(TMainForm& form);

}  // namespace display
