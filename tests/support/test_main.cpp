// Test entry point: the real run time (Qt offscreen or under Xvfb, as the test's
// environment says) and the application object, then every test.
#include <gtest/gtest.h>

#include "vcl/run_time.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  vcl::TRunTime runTime(argc, argv);
  return RUN_ALL_TESTS();
}
