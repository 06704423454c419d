#pragma once
// What the tick update keeps for the run in progress besides the form's own state: the
// alarm clock's watch (tick_core.h), which a run starts afresh.

namespace timekeeping {

// Called at Start, before the run's first update.
void WatchAlarmAfresh();

}  // namespace timekeeping
