// The periodic timer: the timer resource refused, ticks through the dispatch point,
// and no tick at all once disabled.
#include <QTest>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/fake_services.h"
#include "vcl/forms.h"
#include "vcl/services.h"
#include "vcl/timer.h"

namespace {

using vcl::TTimer;

// Member order matters: available, asked and errors must exist before scoped, whose initialiser
// calls Fakes(). Destruction runs in reverse, so owner goes before scoped does.
class TimerTest : public ::testing::Test {
 protected:
  vcl::PlatformServices Fakes() {
    vcl::PlatformServices fakes = RecordingErrorMessages(errors);
    // Captures this, so a test can change available later and the next request sees it; asked
    // counts refused requests too.
    fakes.timerAvailable = [this] {
      ++asked;
      return available;
    };
    return fakes;
  }
  // Disabled first, so that setting the interval starts nothing and a test can set OnTimer before
  // enabling. The timer is handed to owner, and no test deletes it.
  TTimer* Timer(int interval) {
    auto* timer = new TTimer(&owner);
    timer->SetEnabled(false);
    timer->SetInterval(interval);
    return timer;
  }
  bool available = true;
  int asked = 0;
  std::vector<std::string> errors;
  vcl::ScopedServices scoped{Fakes()};
  vcl::TComponent owner{nullptr};
};

TEST_F(TimerTest, RefusedTimerRaisesAndStaysDisabled) {
  TTimer* timer = Timer(200);
  available = false;
  try {
    timer->SetEnabled(true);
    FAIL() << "no error raised";
  } catch (const vcl::EOutOfResources& error) {
    EXPECT_EQ(error.Message(), "Not enough timers available");
  }
  // A refusal has to leave the timer disabled, so that enabling it below is a real change and can
  // succeed.
  EXPECT_FALSE(timer->Enabled());
  available = true;
  timer->SetEnabled(true);
  EXPECT_TRUE(timer->Enabled());
}

TEST_F(TimerTest, EnablingAnEnabledTimerAsksForNoSecondResource) {
  TTimer* timer = Timer(200);
  timer->SetEnabled(true);
  // Taken after the first enabling, so a request made by the second one would show as a
  // difference.
  const int before = asked;
  timer->SetEnabled(true);
  EXPECT_EQ(asked, before);
}

TEST_F(TimerTest, TicksRunThroughTheDispatchPointAndGoOnAfterAnError) {
  TTimer* timer = Timer(1);
  int ticks = 0;
  timer->OnTimer = [&](vcl::TObject* sender) {
    EXPECT_EQ(sender, timer);
    if (++ticks == 1) {
      throw vcl::Exception("Tick failed");
    }
  };
  timer->SetEnabled(true);
  // The wait runs the event loop. Reaching tick 2 shows that the exception from tick 1 neither
  // left the loop nor stopped the timer.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }));
  EXPECT_EQ(errors, std::vector<std::string>{"Tick failed."});
}

// A handler may replace itself and still runs to its end on its own state (a use after
// free under AddressSanitizer otherwise).
TEST_F(TimerTest, AHandlerMayReplaceItselfWhileItRuns) {
  TTimer* timer = Timer(1);
  const std::string label(100, 'x');  // held by the handler itself, on the heap
  std::vector<std::string> seen;
  timer->OnTimer = [&, label](vcl::TObject*) {
    // Overwrites OnTimer while the handler stored there is running, and label is read only
    // afterwards. The replacement disables the timer on the next tick, which ends the wait.
    timer->OnTimer = [&](vcl::TObject*) { timer->SetEnabled(false); };
    seen.push_back(label);
  };
  timer->SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->Enabled(); }));
  EXPECT_EQ(seen, std::vector<std::string>{label});
}

TEST_F(TimerTest, NoTickComesAfterDisabling) {
  TTimer* timer = Timer(1);
  int ticks = 0;
  timer->OnTimer = [&](vcl::TObject*) {
    ++ticks;
    timer->SetEnabled(false);
  };
  timer->SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }));
  QTest::qWait(30);  // thirty intervals, none of which may tick
  EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, TickAlreadyDueIsDroppedWhenDisabledBeforeIt) {
  TTimer* first = Timer(1);
  TTimer* second = Timer(1);
  std::vector<TTimer*> ticked;
  for (TTimer* timer : {first, second}) {
    // timer is captured by value because the loop variable is gone when a tick arrives. Whichever
    // timer ticks first disables both.
    timer->OnTimer = [&, timer](vcl::TObject*) {
      ticked.push_back(timer);
      first->SetEnabled(false);
      second->SetEnabled(false);
    };
    timer->SetEnabled(true);
  }
  // qSleep blocks without handling events, so both 1 ms intervals run out unseen.
  QTest::qSleep(5);  // both fall due before the loop looks at them
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ticked.empty(); }));
  QTest::qWait(10);
  // Only the count is checked, so either timer may be the one that ticks.
  EXPECT_EQ(ticked.size(), 1u);
}

TEST_F(TimerTest, IntervalZeroGivesNoTicks) {
  TTimer* timer = Timer(0);
  int ticks = 0;
  timer->OnTimer = [&](vcl::TObject*) { ++ticks; };
  // A plain Qt timer with interval 0 fires whenever the event loop is idle; here zero must mean
  // enabled but silent.
  timer->SetEnabled(true);
  QTest::qWait(10);
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(ticks, 0);
}

}  // namespace
