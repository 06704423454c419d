// Each tick repaints exactly the digits whose value changed: over 50 ticks in each run
// mode, the paint events of the digit strip's widget, gathered while the events the
// tick caused are processed, cover the rectangles of the changed digits and nothing else.
#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QtTest/QTest>
#include <array>
#include <ostream>

#include "measure/tick_run.h"
#include "perf/running_form_fixture.h"
#include "vcl/image.h"

// Regions in failure messages, as their rectangles.
void PrintTo(const QRegion& region, std::ostream* out) {
  *out << "{";
  for (const QRect& r : region) {
    *out << " (" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
  }
  *out << " }";
}

namespace {

// Gathers the regions of the paint events of the widget it watches.
class PaintRecorder : public QObject {
 public:
  QRegion painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent*>(event)->region();
    }
    return QObject::eventFilter(watched, event);
  }
};

class StripRepaintTest : public RunningFormTest {
 protected:
  std::array<TImage*, 8> Digits() const {
    return {form->h1, form->h0, form->m1, form->m0, form->s1, form->s0, form->l1, form->l0};
  }
  std::array<int, 8> Values() const {
    std::array<int, 8> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
      values[i] = Digits()[i]->Tag;
    }
    return values;
  }
  // The rectangles of the shown digits whose value is no longer the one given.
  QRegion ChangedSince(const std::array<int, 8>& before) const {
    QRegion changed;
    for (std::size_t i = 0; i < before.size(); ++i) {
      const TImage* digit = Digits()[i];
      if (digit->Visible() && digit->Tag != before[i]) {
        changed += QRect(digit->Left(), digit->Top(), digit->Width(), digit->Height());
      }
    }
    return changed;
  }
};

TEST_P(StripRepaintTest, EachTickRepaintsOnlyTheChangedDigits) {
  PaintRecorder recorder;
  form->pnDisplay->Handle()->installEventFilter(&recorder);
  int ticksWithChanges = 0;
  for (int tick = 1; tick <= 50; ++tick) {
    SCOPED_TRACE(testing::Message() << "tick " << tick << ", showing " << DisplayText.c_str());
    const std::array<int, 8> before = Values();
    recorder.painted = QRegion();
    measure::Tick(*form);
    QCoreApplication::processEvents();
    const QRegion changed = ChangedSince(before);
    EXPECT_EQ(recorder.painted, changed);
    ticksWithChanges += changed.isEmpty() ? 0 : 1;
  }
  // Every mode changes some digit within ten seconds, so the recorder was seen at work.
  EXPECT_GT(ticksWithChanges, 0);
}

INSTANTIATE_TEST_SUITE_P(RunModes, StripRepaintTest, EveryRunMode(), RunModeName);

}  // namespace
