#pragma once
// The desktop notification of a ring: its texts, plain functions of the mode, the preset
// and the time separator, and the one call that asks the form for it when the signal
// starts. When it is shown and how it travels is the form's and the desktop's business.

#include <string>

#include "vcl/text.h"

class TMainForm;

namespace timekeeping {

struct NoticeText {
  std::string summary;
  std::string body;
};

// "Countdown finished", or in clock mode "Alarm " and the preset's hours, minutes and
// seconds as the clock shows them, with its separator.
NoticeText SignalNoticeText(bool clockMode, const vcl::ShortString& preset, char separator);

// The notification of the ring just started, whose action is Stop's click.
void NotifySignal(TMainForm& form);

}  // namespace timekeeping
