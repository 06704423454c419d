// The tick path on the real main window, shown on Qt's offscreen platform: the update
// with its digits in each run mode, the fake tick moving 200 ms a call, and ShowDigits
// alone for a change of two and of eight digits. Events are not processed inside the
// timed loops, so the paints the ticks cause are not timed here; BM_TickAndPaint adds
// them, and BM_TickAfterPaint times each tick alone after the paint of the one before,
// as the program runs them: with the caches cold. Two counts of heap allocations per
// call: "allocs" over 1,000 further calls with Qt's repaint manager left out (the tick
// path's own), "with_repaint_allocs" over the timed loop.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <array>
#include <chrono>

#include "measure/allocation_counter.h"
#include "measure/stepping_clock.h"
#include "measure/tick_run.h"
#include "vcl/application.h"
#include "vcl/local_time.h"

namespace {

using measure::RunMode;

// A main window for one benchmark run, shown and painted; freed afterwards with the
// events it left.
class BenchWindow {
 public:
  BenchWindow() : form(*new TMainForm(vcl::Application)) {
    form.Show();
    QCoreApplication::processEvents();
  }
  ~BenchWindow() {
    delete &form;
    MainForm = nullptr;
    QCoreApplication::processEvents();
  }
  BenchWindow(const BenchWindow&) = delete;
  BenchWindow& operator=(const BenchWindow&) = delete;

 private:
  measure::SilentSpeaker speaker_;

 public:
  TMainForm& form;
};

// A main window put into a run mode on the stepping clock, ready for its first
// measured tick.
class RunningWindow {
 public:
  explicit RunningWindow(RunMode mode) : mode_(mode) {
    measure::StartRun(window_.form, mode);
    QCoreApplication::processEvents();
  }
  TMainForm& Form() { return window_.form; }
  // A measurement that took the window out of its mode measured something else.
  void CheckStillInMode(benchmark::State& state) const {
    if (!measure::StillIn(window_.form, mode_)) {
      state.SkipWithError("the run left its mode during the measurement");
    }
  }

 private:
  measure::SteppingClock clock_{1'000'000};
  BenchWindow window_;
  RunMode mode_;
};

constexpr int kCountedCalls = 1000;

// Reports the timed loop's allocations, then counts the calls' own.
template <typename Call>
void ReportAllocations(benchmark::State& state, const measure::AllocationCount& timedLoop,
                       TMainForm& form, Call call) {
  state.counters["with_repaint_allocs/call"] =
      benchmark::Counter(static_cast<double>(timedLoop.Made()), benchmark::Counter::kAvgIterations);
  const measure::StripUpdatesOff noRepaints(form);
  const measure::AllocationCount own;
  for (int i = 0; i < kCountedCalls; ++i) {
    call();
  }
  state.counters["allocs/call"] = static_cast<double>(own.Made()) / kCountedCalls;
}

void BM_Tick(benchmark::State& state, RunMode mode) {
  RunningWindow window(mode);
  const auto tick = [&] { measure::Tick(window.Form()); };
  const measure::AllocationCount allocations;
  for (auto _ : state) {
    tick();
  }
  ReportAllocations(state, allocations, window.Form(), tick);
  window.CheckStillInMode(state);
}
// Each tick moves the stepping clock on by 200 ms, and a countdown from the longest
// preset is over after 1.8 M of them: a fixed count, well inside that on a fast
// machine too, keeps every measured tick in its run.
constexpr benchmark::IterationCount kTicksPerRun = 500'000;
BENCHMARK_CAPTURE(BM_Tick, count_up, RunMode::kCountUp)->Iterations(kTicksPerRun);
BENCHMARK_CAPTURE(BM_Tick, countdown, RunMode::kCountdown)->Iterations(kTicksPerRun);
BENCHMARK_CAPTURE(BM_Tick, expired_countdown, RunMode::kExpiredCountdown)->Iterations(kTicksPerRun);
BENCHMARK_CAPTURE(BM_Tick, clock, RunMode::kClock)->Iterations(kTicksPerRun);

// The real time of day, as clock mode reads it at every tick: the local time and date,
// and once a second the look at the system's zone file.
void BM_RealTimeOfDay(benchmark::State& state) {
  vcl::LocalTimeOfDay();  // the zone's first reading
  const measure::AllocationCount allocations;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vcl::LocalTimeOfDay());
  }
  state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(allocations.Made()),
                                                     benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RealTimeOfDay);

// Two texts shown in turn; every call changes the digits in which they differ.
void BM_ShowDigits(benchmark::State& state, std::array<const char*, 2> texts) {
  BenchWindow window;
  const std::array<ShortString, 2> shown = {texts[0], texts[1]};
  std::size_t next = 0;
  const auto showNext = [&] {
    DisplayText = shown[next];
    window.form.ShowDigits(nullptr);
    next ^= 1;
  };
  const measure::AllocationCount allocations;
  for (auto _ : state) {
    showNext();
  }
  ReportAllocations(state, allocations, window.form, showNext);
}
BENCHMARK_CAPTURE(BM_ShowDigits, two_digits_change, {"12:34:56.78", "12:34:56.90"});
BENCHMARK_CAPTURE(BM_ShowDigits, eight_digits_change, {"12:34:56.78", "01:23:45.67"});

// Each tick timed alone on a window that has painted the one before, the paint untimed;
// the allocations counted are those of the ticks, Qt's marking of the dirty area
// included.
void BM_TickAfterPaint(benchmark::State& state, RunMode mode) {
  RunningWindow window(mode);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = measure::AllocationsOfThisThread();
    const auto start = std::chrono::steady_clock::now();
    measure::Tick(window.Form());
    const auto end = std::chrono::steady_clock::now();
    allocations += measure::AllocationsOfThisThread() - before;
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    QCoreApplication::processEvents();
  }
  state.counters["with_repaint_allocs/call"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  window.CheckStillInMode(state);
}
BENCHMARK_CAPTURE(BM_TickAfterPaint, count_up, RunMode::kCountUp)->UseManualTime();
BENCHMARK_CAPTURE(BM_TickAfterPaint, expired_countdown, RunMode::kExpiredCountdown)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_TickAfterPaint, clock, RunMode::kClock)->UseManualTime();

// A count-up tick followed by the paint it causes, as the event loop runs them; its
// allocations are all of them, Qt's repaint and paint included.
void BM_TickAndPaint(benchmark::State& state) {
  RunningWindow window(RunMode::kCountUp);
  const measure::AllocationCount allocations;
  for (auto _ : state) {
    measure::Tick(window.Form());
    QCoreApplication::processEvents();
  }
  state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(allocations.Made()),
                                                     benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickAndPaint);

}  // namespace
