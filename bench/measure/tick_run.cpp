/*
 * Drives the main window through its own controls and unit globals: StartRun clicks it into a
 * mode, and StillIn reads the role flags back to tell whether it stayed there.
 */
#include "measure/tick_run.h"

#include <QWidget>

namespace measure {

const char* NameOf(RunMode mode) {
  switch (mode) {
    case RunMode::kCountUp:
      return "count_up";
    case RunMode::kCountdown:
      return "countdown";
    case RunMode::kExpiredCountdown:
      return "expired_countdown";
    case RunMode::kClock:
      return "clock";
  }
  return "";
}

void StartRun(TMainForm& form, RunMode mode) {
  if (mode == RunMode::kClock) {
    form.mnTime->Click();
  }
  // A stored preset, as the preset menu item leaves it.
  PresetText = mode == RunMode::kCountdown          ? "99:59:59.99"
               : mode == RunMode::kExpiredCountdown ? "00:00:01.00"
                                                    : "00:00:00.00";
  form.btStart->Click();
  form.Timer1->SetEnabled(false);
  // Ten ticks at 200 ms a clock reading cover at least 2 s, more than the 1 s preset.
  if (mode == RunMode::kExpiredCountdown) {
    for (int i = 0; i < 10; ++i) {
      Tick(form);
    }
  }
}

bool StillIn(const TMainForm& form, RunMode mode) {
  // The flag must be set in the expired mode and clear in the other three.
  const bool alarmFired = form.btReset->Tag == 1;
  return form.btStart->Tag == 1 && alarmFired == (mode == RunMode::kExpiredCountdown);
}

StripUpdatesOff::StripUpdatesOff(TMainForm& form) : form_(form) {
  form_.pnDisplay->Handle()->setUpdatesEnabled(false);
}

StripUpdatesOff::~StripUpdatesOff() {
  form_.pnDisplay->Handle()->setUpdatesEnabled(true);
}

}  // namespace measure
