/*
 * Holds the single hook table, created empty on first use.
 */
#include "vcl/desktop_hooks.h"

namespace vcl {

DesktopHooks& Desktop() {
  static DesktopHooks hooks;
  return hooks;
}

}  // namespace vcl
