#pragma once
// The shown main window put into each run mode in turn, on a clock that steps 200 ms at
// every reading and with a speaker that plays nothing; the test makes the ticks.

#include <QCoreApplication>
#include <QtTest/QTest>
#include <string>

#include "measure/stepping_clock.h"
#include "measure/tick_run.h"
#include "support/main_form_fixture.h"

class RunningFormTest : public MainFormTest, public testing::WithParamInterface<measure::RunMode> {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Handle()));
    measure::StartRun(*form, GetParam());
    QCoreApplication::processEvents();
  }
  measure::SteppingClock clock{1'000'000};
  measure::SilentSpeaker speaker;
};

// Every run mode, and a test's name after its mode.
inline auto EveryRunMode() {
  return testing::Values(measure::RunMode::kCountUp, measure::RunMode::kCountdown,
                         measure::RunMode::kExpiredCountdown, measure::RunMode::kClock);
}
inline std::string RunModeName(const testing::TestParamInfo<measure::RunMode>& info) {
  return measure::NameOf(info.param);
}
