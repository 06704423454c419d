// The tick path allocates nothing: 1,000 ticks of the update with its digits, in each
// run mode, on the real window shown under X11, where the title also goes out as the
// window's icon name. Only the GUI thread's allocations count. The platform's paint is
// left out: no events are processed inside the count, and Qt's repaint manager is kept
// out of it (measure::StripUpdatesOff).
#include <QCoreApplication>
#include <QtTest/QTest>

#include "measure/allocation_counter.h"
#include "measure/stepping_clock.h"
#include "measure/tick_run.h"
#include "support/main_form_fixture.h"

namespace {

using measure::RunMode;

class TickAllocationsTest : public MainFormTest, public testing::WithParamInterface<RunMode> {};

TEST_P(TickAllocationsTest, AThousandTicksAllocateNothing) {
  measure::SteppingClock clock(1'000'000);
  measure::SilentSpeaker speaker;
  form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Handle()));
  measure::StartRun(*form, GetParam());
  QCoreApplication::processEvents();

  const measure::StripUpdatesOff noRepaints(*form);
  const measure::AllocationCount allocations;
  for (int i = 0; i < 1000; ++i) {
    measure::Tick(*form);
  }
  EXPECT_EQ(allocations.Made(), 0u);
  EXPECT_TRUE(measure::StillIn(*form, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(RunModes, TickAllocationsTest,
                         testing::Values(RunMode::kCountUp, RunMode::kCountdown,
                                         RunMode::kExpiredCountdown, RunMode::kClock),
                         [](const auto& info) { return measure::NameOf(info.param); });

}  // namespace
