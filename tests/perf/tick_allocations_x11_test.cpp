// The tick path allocates nothing: 1,000 ticks of the update with its digits, in each
// run mode, on the real window shown under X11, where the title also goes out as the
// window's icon name; and the ticks of the window's own timer, through the event loop
// and the dispatch point. Only the GUI thread's allocations count. The platform's paint
// is left out: Qt's repaint manager is kept out of the count (measure::StripUpdatesOff).
// Minimised, the window's name follows the title too.
#include <QtTest/QTest>
#include <cstdlib>
#include <string>

#include "desktop/x11.h"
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

// The window's name as the X server holds it.
std::string WindowName(QWidget& window) {
  xcb_connection_t* connection = desktop::X11Connection();
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), XCB_ATOM_WM_NAME,
                       XCB_ATOM_STRING, 0, 64);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  std::string name;
  if (reply != nullptr) {
    name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                static_cast<std::size_t>(xcb_get_property_value_length(reply)));
  }
  std::free(reply);
  return name;
}

// Minimised, the window's name follows the title at every tick as well.
TEST_P(TickAllocationsTest, MinimisedTicksAllocateNothing) {
  form->Handle()->setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(form->Handle()->isMinimized());
  measure::Tick(*form);  // the name leaves the caption
  const measure::StripUpdatesOff noRepaints(*form);
  {
    const measure::AllocationCount allocations;
    for (int i = 0; i < 1000; ++i) {
      measure::Tick(*form);
    }
    EXPECT_EQ(allocations.Made(), 0u);
  }
  // The title as a taskbar shows it: the clock text without its separator and blanks.
  const std::string title = vcl::Application->Title();
  EXPECT_EQ(WindowName(*form->Handle()), title.substr(0, title.find_last_not_of(": ") + 1));
  EXPECT_TRUE(measure::StillIn(*form, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(RunModes, TickAllocationsTest, EveryRunMode(), RunModeName);

}  // namespace
