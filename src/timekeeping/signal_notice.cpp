#include "timekeeping/signal_notice.h"

#include "app/Unit1.h"

namespace timekeeping {

NoticeText SignalNoticeText(bool clockMode, const vcl::ShortString& preset, char separator) {
  if (!clockMode) {
    return {"Countdown finished",
            "The countdown of " + std::string(preset.View()) + " has run out."};
  }
  // The preset is always hh:mm:ss.cc; the clock shows no hundredths.
  const std::string time = std::string(preset.Copy(1, 2).View()) + separator +
                           std::string(preset.Copy(4, 2).View()) + separator +
                           std::string(preset.Copy(7, 2).View());
  return {"Alarm " + time, "The time of day has reached " + time + "."};
}

void NotifySignal(TMainForm& form) {
  const NoticeText text = SignalNoticeText(form.mnTime->Checked(), PresetText, TimeSeparator);
  form.Notify(text.summary, text.body, "stop", *form.btStart);
}

}  // namespace timekeeping
