#pragma once
// Runs a component's event through the application's dispatch point, so that no error
// of a handler reaches Qt. Does nothing for an unset event.

#include <utility>

#include "vcl/application.h"

namespace vcl {

// The handler is copied first: it may replace the very event it was called from. The
// program's handlers fit inside the std::function, so the copy allocates nothing.
template <class Event, class... Args>
void DispatchEvent(const Event& event, Args... args) {
  if (event) {
    const Event handler = event;
    Application->Dispatch([&] { handler(args...); });
  }
}

}  // namespace vcl
