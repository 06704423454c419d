// The tick update: flips the blink phase, asks the tick core for the text of the moment
// in the mode of the run (time of day, time elapsed or time left), stores it, signals a
// reached alarm or an expired countdown (or switches off a tone whose signal has ended)
// and hands the text to the digit strip unless Lap is down. In clock mode it keeps the
// alarm's watch from tick to tick. Runs at every tick: allocates nothing, but for the
// notification once a ring starts.
#include "timekeeping/tick_update.h"

#include "app/Unit1.h"
#include "timekeeping/signal_notice.h"
#include "timekeeping/tick_arithmetic.h"
#include "timekeeping/tick_core.h"
#include "vcl/reader.h"

namespace {

timekeeping::AlarmWatch alarmWatch;

// Signalling besides the flash text: AlarmFired, a screen reader told, a desktop
// notification, the desktop asked for attention, and the tone when sound is on.
void Signal(TMainForm& form) {
  if (form.AlarmFired() == 0) {
    TellReaderText(*form.pnDisplay);  // once, when the signalling starts; not every flash
    form.TellReaderSignal();
    timekeeping::NotifySignal(form);  // likewise
  }
  form.SetAlarmFired(1);
  form.SetAttention(true);  // the taskbar entry flashes until Stop
  if (form.mnSound->Checked()) {
    SpeakerBeat();
  }
}

timekeeping::Moment MomentOf(const TMainForm& form) {
  if (form.mnTime->Checked()) {
    const vcl::TimeOfDay now = GetTimeOfDay();
    const ShortString clockText = TimeToStr(now);
    alarmWatch = timekeeping::WatchAlarm(alarmWatch, now.date, clockText, PresetText);
    return timekeeping::ClockMoment(clockText, alarmWatch.ringing, form.BlinkPhase());
  }
  return timekeeping::CountMoment(timekeeping::TickDifference(GetTickCount(), ReferenceTick),
                                  CountUp, form.BlinkPhase());
}

}  // namespace

void timekeeping::WatchAlarmAfresh() {
  alarmWatch = {};
}

void TMainForm::UpdateTime(TObject* Sender) {
  SetBlinkPhase(1 - BlinkPhase());
  const timekeeping::Moment moment = MomentOf(*this);
  DisplayText = moment.text;
  if (moment.signalling) {
    Signal(*this);
  } else if (ToneMaySound()) {
    // The signal can end during a run: the clock passes midnight, or an expired
    // countdown reads as time left again 2^31 ms after its target. No beat comes after
    // that to end a tone switched on by the last one, so it is switched off here.
    SpeakerOff();
  }
  if (!btHold->Down()) {
    ShowDigits(Sender);
  }
}
