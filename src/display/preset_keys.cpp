// The keyboard's ways to the preset and to Lap, for a user without a mouse. F2 frames a
// digit on the strip; the arrows move the frame and count the framed digit as the
// mouse buttons do; Enter or Escape take the frame away; a framed digit that hides hands
// the frame to the shown digit on its left. L does what a left click on Lap does. Storing the
// preset stays the preset menu item's business.
#include <algorithm>
#include <array>

#include "app/Unit1.h"
#include "vcl/keys.h"
#include "vcl/mark.h"

namespace {

// The frame of the digit being edited, in the lime of the digits.
constexpr TColor kFrameColour = clLime;

// The framed digit's place, or -1 while no digit is edited.
int EditedPlace(const TMainForm& form) {
  const std::array<TImage*, 8> digits = form.StripDigits();
  const auto found = std::find(digits.begin(), digits.end(), Mark(*form.pnDisplay));
  return found == digits.end() ? -1 : static_cast<int>(found - digits.begin());
}

// The next shown digit from `place` in the direction `step` (-1 or 1); `place` itself
// when there is none.
int ShownNeighbour(const TMainForm& form, int place, int step) {
  const std::array<TImage*, 8> digits = form.StripDigits();
  for (int next = place + step; next >= 0 && next < static_cast<int>(digits.size()); next += step) {
    if (digits[static_cast<std::size_t>(next)]->Visible()) {
      return next;
    }
  }
  return place;
}

void Frame(TMainForm& form, int place) {
  SetMark(*form.pnDisplay,
          place < 0 ? nullptr : form.StripDigits()[static_cast<std::size_t>(place)], kFrameColour);
}

// Editing starts on the hundredths' units, or the rightmost digit shown in clock mode;
// only while no run is on and the About view is hidden, as the mouse can reach the digits.
bool StartEditing(TMainForm& form) {
  if (form.Running() == 1 || form.pnAbout->Visible() || !form.pnDisplay->Enabled()) {
    return false;
  }
  const int last = static_cast<int>(form.StripDigits().size()) - 1;
  Frame(form, form.StripDigits()[static_cast<std::size_t>(last)]->Visible()
                  ? last
                  : ShownNeighbour(form, last, -1));
  return true;
}

// The keys of a digit being edited; false for the others.
bool EditKey(TMainForm& form, int place, TKey key) {
  TImage& digit = *form.StripDigits()[static_cast<std::size_t>(place)];
  switch (key) {
    case vkLeft:
      Frame(form, ShownNeighbour(form, place, -1));
      return true;
    case vkRight:
      Frame(form, ShownNeighbour(form, place, 1));
      return true;
    case vkUp:
    case vkAdd:
      form.StepDigit(digit, true);
      return true;
    case vkDown:
    case vkSubtract:
      form.StepDigit(digit, false);
      return true;
    case vkReturn:
    case vkEscape:
      Frame(form, -1);
      return true;
    default:
      return false;
  }
}

void KeyDown(TMainForm& form, TKey& key, TShiftState shift) {
  if ((shift & (ssCtrl | ssAlt)) != 0) {
    return;
  }
  bool taken = false;
  if (key == 'L') {
    // Lap lies under the About view, where a click cannot reach it either.
    taken = !form.pnAbout->Visible();
    if (taken) {
      form.btHold->Click();
    }
  } else if (const int place = EditedPlace(form); place >= 0) {
    taken = EditKey(form, place, key);
  } else if (key == vkF2) {
    taken = StartEditing(form);
  }
  if (taken) {
    key = 0;
  }
}

}  // namespace

void TMainForm::StepDigit(TImage& digit, bool up) {
  DisplayDown(&digit, up ? TMouseButton::mbLeft : TMouseButton::mbRight, 0, 0, 0);
}

void TMainForm::FrameShownDigit() {
  const int place = EditedPlace(*this);
  if (place >= 0 && !StripDigits()[static_cast<std::size_t>(place)]->Visible()) {
    // Keys must never count a digit the user cannot see.
    Frame(*this, ShownNeighbour(*this, place, -1));
  }
}

void TMainForm::BindKeys() {
  SetKeyPreview(*this,
                [this](TObject*, TKey& key, TShiftState shift) { KeyDown(*this, key, shift); });
}
