// The tick update: works out the text of the moment for the mode of the run (time of
// day, time elapsed or time left), signals a reached alarm or an expired countdown by
// flashing and by the tone, and hands the text to the digit strip unless Lap is down.
// It keeps no state of its own and allocates nothing.
#include "app/Unit1.h"
#include "timekeeping/tick_arithmetic.h"
#include "vcl/reader.h"

namespace {

// Signalling besides the flash text: AlarmFired, a screen reader told, the desktop asked
// for attention, and the tone when sound is on.
void Signal(TMainForm& form) {
  if (form.btReset->Tag == 0) {
    TellReaderText(*form.pnDisplay);  // once, when the signalling starts; not every flash
  }
  form.btReset->Tag = 1;    // AlarmFired
  form.SetAttention(true);  // the taskbar entry flashes until Stop
  if (form.mnSound->Checked()) {
    SpeakerBeat();
  }
}

// Clock mode; returns whether the alarm time is reached.
bool UpdateClock(TMainForm& form) {
  DisplayText = TimeToStr(GetTimeOfDay());
  if (!timekeeping::AlarmReached(DisplayText, PresetText)) {
    return false;
  }
  if (form.pnDisplay->Tag == 1) {
    DisplayText = ShortString();
  }
  Signal(form);
  return true;
}

// Counting up or down; returns whether the countdown has run out.
bool UpdateCount(TMainForm& form) {
  const std::int32_t diff = timekeeping::TickDifference(GetTickCount(), ReferenceTick);
  if (CountUp || diff <= 0) {
    DisplayText = timekeeping::CountText(timekeeping::Magnitude(diff));
    return false;
  }
  DisplayText = form.pnDisplay->Tag == 1 ? timekeeping::kEightsText : timekeeping::kZeroText;
  Signal(form);
  return true;
}

}  // namespace

void TMainForm::UpdateTime(TObject* Sender) {
  pnDisplay->Tag = 1 - pnDisplay->Tag;  // BlinkPhase
  const bool signalling = mnTime->Checked() ? UpdateClock(*this) : UpdateCount(*this);
  // The signal can end during a run: the clock passes midnight, or an expired countdown
  // reads as time left again 2^31 ms after its target. No beat comes after that to end
  // a tone switched on by the last one, so switch it off here rather than at Stop.
  if (!signalling && btReset->Tag == 1 && mnSound->Checked()) {
    SpeakerOff();
  }
  if (!btHold->Down()) {
    ShowDigits(Sender);
  }
}
