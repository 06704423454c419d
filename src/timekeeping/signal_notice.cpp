/*
 * Builds a ring's notification text from the mode and preset and hands it to the form.
 */
#include "timekeeping/signal_notice.h"

#include "app/Unit1.h"

namespace timekeeping {

std::string SignalNoticeBody(bool clockMode, const vcl::ShortString& preset) {
  if (clockMode) {
    return "The time of day has reached the alarm time.";
  }
  return "The countdown of " + std::string(preset.View()) + " has run out.";
}

void NotifySignal(TMainForm& form) {
  // btStart doubles as Stop while a run is on.
  form.Notify(form.SignalText(), SignalNoticeBody(form.mnTime->Checked(), PresetText), "stop",
              *form.btStart);
}

}  // namespace timekeeping
