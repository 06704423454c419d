#pragma once
// The local time of the system clock with its calendar date, the real time of day of the
// platform services. It follows a change of the system's time zone (/etc/localtime
// replaced, as setting the zone or a travelling laptop does) within a second. It does
// not follow a zone that TZ names: that is fixed for the process, as the C library reads
// it once.

#include "vcl/clock.h"

namespace vcl {

// Runs at every tick of the alarm clock: allocates nothing unless the zone changed. GUI
// thread only.
TimeOfDay LocalTimeOfDay();

}  // namespace vcl
