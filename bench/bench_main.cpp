// The benchmarks' entry point: the real run time on Qt's offscreen platform, unless
// the environment names another, then every benchmark.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "vcl/run_time.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  vcl::TRunTime runTime(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
