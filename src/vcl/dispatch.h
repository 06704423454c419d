#pragma once
// Inside the layer only: runs a component's event through the application's dispatch
// point, so that no error of a handler reaches Qt. Does nothing for an unset event.

#include <utility>

#include "vcl/forms.h"

namespace vcl {

// The handler is copied first: it may replace the very event it was called from.
template <class Event, class... Args>
void DispatchEvent(const Event& event, Args... args) {
  if (event) {
    Application->Dispatch([handler = event, args...] { handler(args...); });
  }
}

}  // namespace vcl
