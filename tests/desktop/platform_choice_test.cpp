// The platform chosen before Qt starts, from the environment the program is started in:
// Wayland alone gets Qt's Wayland platform, Wayland beside X gets X, and a platform the
// user named is never touched.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "desktop/platform_choice.h"
#include "support/row_name.h"

namespace {

struct Row {
  const char* name;
  const char* waylandDisplay;  // nullptr: not set
  const char* display;
  const char* platform;  // QT_QPA_PLATFORM before
  const char* chosen;    // ... and after; nullptr: still not set
};

const Row kRows[] = {
    {"WaylandAloneGetsWayland", "wayland-1", nullptr, nullptr, "wayland"},
    {"WaylandBesideXGetsX", "wayland-1", ":0", nullptr, "xcb"},
    {"WaylandBesideAnEmptyDisplayGetsWayland", "wayland-1", "", nullptr, "wayland"},
    {"XAloneIsLeftToQt", nullptr, ":0", nullptr, nullptr},
    {"NeitherIsLeftToQt", nullptr, nullptr, nullptr, nullptr},
    {"AnEmptyWaylandDisplayIsNone", "", nullptr, nullptr, nullptr},
    {"TheUsersPlatformStays", "wayland-1", nullptr, "offscreen", "offscreen"},
    {"TheUsersX11Stays", "wayland-1", nullptr, "xcb", "xcb"},
    {"TheUsersWaylandStays", "wayland-1", ":0", "wayland", "wayland"},
    {"AnEmptyPlatformNamesNone", "wayland-1", nullptr, "", "wayland"},
};

void Put(const char* name, const char* value) {
  if (value == nullptr) {
    unsetenv(name);
  } else {
    setenv(name, value, 1);
  }
}

std::optional<std::string> Get(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

class PlatformChoiceTest : public testing::TestWithParam<Row> {
 protected:
  // The test's own environment (Qt is running already) comes back afterwards.
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      Put(name, value ? value->c_str() : nullptr);
    }
  }

 private:
  const std::pair<const char*, std::optional<std::string>> saved_[3] = {
      {"WAYLAND_DISPLAY", Get("WAYLAND_DISPLAY")},
      {"DISPLAY", Get("DISPLAY")},
      {"QT_QPA_PLATFORM", Get("QT_QPA_PLATFORM")}};
};

TEST_P(PlatformChoiceTest, ChoosesFromTheEnvironment) {
  const Row& row = GetParam();
  Put("WAYLAND_DISPLAY", row.waylandDisplay);
  Put("DISPLAY", row.display);
  Put("QT_QPA_PLATFORM", row.platform);
  desktop::ChoosePlatform();
  const std::optional<std::string> chosen = Get("QT_QPA_PLATFORM");
  if (row.chosen == nullptr) {
    EXPECT_EQ(chosen, std::nullopt);
  } else {
    EXPECT_EQ(chosen, row.chosen);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, PlatformChoiceTest, testing::ValuesIn(kRows), RowName());

}  // namespace
