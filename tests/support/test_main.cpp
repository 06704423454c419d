// Test entry point: the real run time (Qt offscreen or under Xvfb, as the test's
// environment says) and the application object, then every test. A modal box would
// wait for a click that never comes, so an unexpected error box or help window fails
// the test instead; tests that expect one put their own fake in place. No desktop
// notification leaves a test.
#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "vcl/desktop_hooks.h"
#include "vcl/run_time.h"
#include "vcl/services.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  vcl::TRunTime runTime(argc, argv);
  desktop::Install();
  // A ring in a test notifies nobody: the desktop of whoever runs the tests is left alone.
  vcl::Desktop().showNotice = nullptr;
  vcl::Desktop().withdrawNotice = nullptr;
  vcl::Services().errorBox = [](const std::string& caption, const std::string& message) {
    ADD_FAILURE() << "unexpected error box \"" << caption << "\": " << message;
  };
  vcl::Services().helpEngine = [](const std::string& file, int command, std::int32_t) {
    ADD_FAILURE() << "unexpected help command " << command << " for " << file;
  };
  return RUN_ALL_TESTS();
}
