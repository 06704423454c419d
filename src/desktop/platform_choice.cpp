#include "desktop/platform_choice.h"

#include <cstdlib>

namespace desktop {

void ChoosePlatform() {
  if (std::getenv("WAYLAND_DISPLAY") != nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "xcb", 0);
  }
}

}  // namespace desktop
