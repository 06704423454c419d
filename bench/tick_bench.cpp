// The tick path on the real main window (Qt offscreen): the update with its digits in
// each run mode, the fake tick moving 200 ms a call, and ShowDigits alone for a change
// of two and of eight digits. Each reports its heap allocations per call. Events are
// not processed inside the timed loops, so the paints the ticks cause are not measured
// here; BM_TickAndPaint adds them.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <array>

#include "measure/allocation_counter.h"
#include "measure/stepping_clock.h"
#include "measure/tick_run.h"

namespace {

using measure::RunMode;

// A main window for one benchmark run, freed afterwards with the events it left.
class BenchWindow {
 public:
  BenchWindow() : form_(new TMainForm(vcl::Application)) {}
  ~BenchWindow() {
    delete form_;
    MainForm = nullptr;
    QCoreApplication::processEvents();
  }
  TMainForm& operator*() const { return *form_; }

 private:
  measure::SilentSpeaker speaker_;
  TMainForm* form_;
};

void ReportAllocations(benchmark::State& state, const measure::AllocationCount& count) {
  state.counters["allocs/call"] =
      benchmark::Counter(static_cast<double>(count.Made()), benchmark::Counter::kAvgIterations);
}

void BM_Tick(benchmark::State& state, RunMode mode) {
  measure::SteppingClock clock(1'000'000);
  BenchWindow window;
  measure::StartRun(*window, mode);
  const measure::AllocationCount allocations;
  for (auto _ : state) {
    measure::Tick(*window);
  }
  ReportAllocations(state, allocations);
  if (!measure::StillIn(*window, mode)) {
    state.SkipWithError("the run left its mode during the measurement");
  }
}
BENCHMARK_CAPTURE(BM_Tick, count_up, RunMode::kCountUp);
BENCHMARK_CAPTURE(BM_Tick, countdown, RunMode::kCountdown);
BENCHMARK_CAPTURE(BM_Tick, expired_countdown, RunMode::kExpiredCountdown);
BENCHMARK_CAPTURE(BM_Tick, clock, RunMode::kClock);

// Two texts shown in turn; every call changes the digits in which they differ.
void BM_ShowDigits(benchmark::State& state, std::array<const char*, 2> texts) {
  BenchWindow window;
  const std::array<ShortString, 2> shown = {texts[0], texts[1]};
  std::size_t next = 0;
  const measure::AllocationCount allocations;
  for (auto _ : state) {
    DisplayText = shown[next];
    (*window).ShowDigits(nullptr);
    next ^= 1;
  }
  ReportAllocations(state, allocations);
}
BENCHMARK_CAPTURE(BM_ShowDigits, two_digits_change, {"12:34:56.78", "12:34:56.90"});
BENCHMARK_CAPTURE(BM_ShowDigits, eight_digits_change, {"12:34:56.78", "01:23:45.67"});

// A count-up tick followed by the paint it causes, as the event loop runs them.
void BM_TickAndPaint(benchmark::State& state) {
  measure::SteppingClock clock(1'000'000);
  BenchWindow window;
  (*window).Show();
  measure::StartRun(*window, RunMode::kCountUp);
  QCoreApplication::processEvents();
  const measure::AllocationCount allocations;
  for (auto _ : state) {
    measure::Tick(*window);
    QCoreApplication::processEvents();
  }
  ReportAllocations(state, allocations);
}
BENCHMARK(BM_TickAndPaint);

}  // namespace
