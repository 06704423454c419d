/*
 * Sets QT_QPA_PLATFORM only when it is unset or empty and WAYLAND_DISPLAY is not; a variable
 * holding nothing counts as unset.
 */
#include "desktop/platform_choice.h"

#include <cstdlib>

namespace desktop {
namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

void ChoosePlatform() {
  if (IsSet("QT_QPA_PLATFORM") || !IsSet("WAYLAND_DISPLAY")) {
    return;
  }
  setenv("QT_QPA_PLATFORM", IsSet("DISPLAY") ? "xcb" : "wayland", 1);
}

}  // namespace desktop
