// Run control: the Start/Stop toggle and Reset. Start locks the controls that must not
// change during a run, fixes the reference tick and starts the timer; Stop undoes it and
// shows a last value. Working out the values shown is the tick update's business.
#include "app/Unit1.h"
#include "sound/tone.h"
#include "timekeeping/signal_lead.h"
#include "timekeeping/tick_arithmetic.h"
#include "timekeeping/tick_update.h"
#include "vcl/reader.h"

namespace {

// The controls a run locks, in the order they are locked and unlocked.
void EnableRunLockedControls(TMainForm& form, bool enabled) {
  form.btReset->SetEnabled(enabled);
  form.pnDisplay->SetEnabled(enabled);
  form.mnAlarm->SetEnabled(enabled);
  form.mnOptions->SetEnabled(enabled);
}

void StartRun(TMainForm& form, TObject* Sender) {
  form.btStart->SetCaption("Stop");
  EnableRunLockedControls(form, false);
  ReferenceTick = static_cast<std::int32_t>(GetTickCount());
  if (!CountUp) {
    // Counting down, the reference is the tick at which the preset runs out.
    ReferenceTick =
        timekeeping::AddWrapping(ReferenceTick, timekeeping::PresetMilliseconds(PresetText));
  }
  if (form.mnSound->Checked()) {
    timekeeping::ExpectSignalTone(form);  // ready before the first beep
  }
  timekeeping::WatchAlarmAfresh();
  form.UpdateTime(Sender);
  // Shown even with Lap down, so that a run always shows its first value.
  form.ShowDigits(Sender);
  // Last, so that no tick comes before the run is set up. Raises when no timer is free.
  form.Timer1->SetEnabled(true);
}

void StopRun(TMainForm& form, TObject* Sender) {
  form.Timer1->SetEnabled(false);
  form.SetBlinkPhase(0);  // the last update runs in phase 1
  if (form.ToneMaySound()) {
    SpeakerOff();  // leave no tone sounding after the run
  }
  sound::ForgetTone();
  form.btStart->SetCaption("Start");
  EnableRunLockedControls(form, true);
  form.UpdateTime(Sender);
  form.ShowDigits(Sender);
  TellReaderText(*form.pnDisplay);  // the final time
  form.TellReaderStop();
  // After the last update, which may have set it again.
  form.SetAlarmFired(0);
  form.SetAttention(false);
  form.WithdrawNotice();
  form.btHold->SetDown(false);
  Application->SetTitle(kTitle);
}

}  // namespace

void TMainForm::btStartClick(TObject* Sender) {
  // Decided at every click; neither input can change during a run, so Stop agrees.
  CountUp = mnTime->Checked() || PresetText == timekeeping::kZeroText;
  SetRunning(1 - Running());
  if (Running() == 1) {
    StartRun(*this, Sender);
  } else {
    StopRun(*this, Sender);
  }
}

void TMainForm::btResetClick(TObject* Sender) {
  mnAlarm->SetCaption(timekeeping::kZeroText);
  DisplayText = timekeeping::kZeroText;
  PresetText = timekeeping::kZeroText;
  ShowDigits(Sender);
  TellReaderText(*pnDisplay);
  TellReaderReset();
}
