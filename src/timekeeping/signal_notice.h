#pragma once
// The desktop notification of a ring: its body, a plain function of the mode and the
// preset, and the one call that asks the form for it when the signal starts, under the
// signal's own name (TMainForm::SignalText, what a screen reader is told then). When it
// is shown and how it travels is the form's and the desktop's business.

#include <string>

#include "vcl/text.h"

class TMainForm;

namespace timekeeping {

// "The countdown of " the preset " has run out.", or in clock mode that the alarm time
// has come (the summary names it).
std::string SignalNoticeBody(bool clockMode, const vcl::ShortString& preset);

// The notification of the ring just started, whose action is Stop's click.
void NotifySignal(TMainForm& form);

}  // namespace timekeeping
