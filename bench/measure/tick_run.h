#pragma once
// A real main window put into one of the run modes of the tick update, its ticks made
// by hand: the window's own timer is stopped after Start, so every tick is the
// caller's, and the speaker routines reach a speaker model that plays nothing.

#include "app/Unit1.h"
#include "sound/ports.h"
#include "sound/speaker_model.h"

namespace measure {

enum class RunMode {
  kCountUp,
  kCountdown,         // hours left, so that no measurement runs it out
  kExpiredCountdown,  // flashing 00:00:00.00 / 88:88:88:88, the tone beating
  kClock,             // time of day, no alarm
};

// A short name that can stand in a test's name.
const char* NameOf(RunMode mode);

// Starts a run in the mode with a click on Start; the expired countdown has run out
// before it returns. Call with a SteppingClock in force.
void StartRun(TMainForm& form, RunMode mode);

// One timer tick: the update and, unless Lap is down, the digits.
inline void Tick(TMainForm& form) {
  form.UpdateTime(form.Timer1);
}

// Whether the window still is in the mode: a countdown not run out, an expired one
// flashing, no alarm in clock mode.
bool StillIn(const TMainForm& form, RunMode mode);

// Leaves Qt's repaint manager out of an allocation count: the digit strip's widget
// takes no updates for its lifetime, so QWidget::update returns at its first check.
// The manager keeps a widget's dirty area in a QRegion, which allocates whenever it
// holds more than one rectangle; that is the platform's paint, not the tick path.
class StripUpdatesOff {
 public:
  explicit StripUpdatesOff(TMainForm& form);
  ~StripUpdatesOff();
  StripUpdatesOff(const StripUpdatesOff&) = delete;
  StripUpdatesOff& operator=(const StripUpdatesOff&) = delete;

 private:
  TMainForm& form_;
};

// Keeps the speaker routines off the real speaker hardware for its lifetime.
class SilentSpeaker {
 public:
  SilentSpeaker() : use_(model_) {}

 private:
  sound::SpeakerModel model_;
  sound::ScopedPortSpace use_;
};

}  // namespace measure
