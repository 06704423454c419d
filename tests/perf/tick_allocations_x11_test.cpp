// The tick path allocates nothing: 1,000 ticks of the update with its digits, in each
// run mode, on the real window shown under X11, where the title also goes out as the
// window's icon name. Only the GUI thread's allocations count. The platform's paint is
// left out: no events are processed inside the count, and Qt's repaint manager is kept
// out of it (measure::StripUpdatesOff), as is the X server's echo of the icon name.
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QtTest/QTest>
#include <cstdint>
#include <cstdlib>

#include "measure/allocation_counter.h"
#include "measure/tick_run.h"
#include "running_form_fixture.h"

namespace {

// Qt listens for property changes on its windows, so the X server echoes every icon-name
// write back as an event. With ticks back to back, as only here, libxcb finds the echo of
// one tick waiting at the next tick's flush and reads it in, allocating for it on the GUI
// thread; in the program, 200 ms apart, Qt's reader thread has long taken it. So the
// window does not listen for property changes for the lifetime of this object.
class PropertyEchoOff {
 public:
  explicit PropertyEchoOff(QWidget& window)
      : connection_(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection()),
        window_(static_cast<xcb_window_t>(window.winId())) {
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window_), nullptr);
    mask_ = attributes->your_event_mask;
    std::free(attributes);
    SetMask(mask_ & ~std::uint32_t{XCB_EVENT_MASK_PROPERTY_CHANGE});
    QCoreApplication::processEvents();  // echoes already on their way
  }
  ~PropertyEchoOff() { SetMask(mask_); }
  PropertyEchoOff(const PropertyEchoOff&) = delete;
  PropertyEchoOff& operator=(const PropertyEchoOff&) = delete;

 private:
  // Waits for the server, so that the mask is in force on return.
  void SetMask(std::uint32_t mask) {
    xcb_change_window_attributes(connection_, window_, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }
  xcb_connection_t* connection_;
  xcb_window_t window_;
  std::uint32_t mask_ = 0;
};

class TickAllocationsTest : public RunningFormTest {};

TEST_P(TickAllocationsTest, AThousandTicksAllocateNothing) {
  const PropertyEchoOff noEcho(*form->Handle());
  const measure::StripUpdatesOff noRepaints(*form);
  const measure::AllocationCount allocations;
  for (int i = 0; i < 1000; ++i) {
    measure::Tick(*form);
  }
  EXPECT_EQ(allocations.Made(), 0u);
  EXPECT_TRUE(measure::StillIn(*form, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(RunModes, TickAllocationsTest, EveryRunMode(), RunModeName);

}  // namespace
