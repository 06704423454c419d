#pragma once
// Where a window of a given outer size first comes up.

#include <algorithm>

namespace vcl {

// The offset that centres `size` on `screen`, rounded toward zero; 0 when it is larger.
constexpr int CentredOffset(int screen, int size) {
  return std::max(0, (screen - size) / 2);
}

}  // namespace vcl
