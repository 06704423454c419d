// The tick path allocates nothing: 1,000 ticks of the update with its digits, in each
// run mode, on the real window shown under X11, where the title also goes out as the
// window's icon name; and the ticks of the window's own timer, through the event loop
// and the dispatch point. Only the GUI thread's allocations count. The platform's paint
// is left out: Qt's repaint manager is kept out of the count (measure::StripUpdatesOff).
#include <QtTest/QTest>

#include "measure/allocation_counter.h"
#include "measure/tick_run.h"
#include "perf/running_form_fixture.h"

namespace {

class TickAllocationsTest : public RunningFormTest {};

TEST_P(TickAllocationsTest, AThousandTicksAllocateNothing) {
  const measure::StripUpdatesOff noRepaints(*form);
  const measure::AllocationCount allocations;
  for (int i = 0; i < 1000; ++i) {
    measure::Tick(*form);
  }
  EXPECT_EQ(allocations.Made(), 0u);
  EXPECT_TRUE(measure::StillIn(*form, GetParam()));
}

TEST_P(TickAllocationsTest, TheTimersOwnTicksAllocateNothing) {
  form->Timer1->SetEnabled(true);
  QTest::qWait(300);  // the first tick, and whatever the loop sets up once
  const measure::StripUpdatesOff noRepaints(*form);
  const measure::AllocationCount allocations;
  QTest::qWait(1100);
  EXPECT_EQ(allocations.Made(), 0u);
  EXPECT_TRUE(measure::StillIn(*form, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(RunModes, TickAllocationsTest, EveryRunMode(), RunModeName);

}  // namespace
