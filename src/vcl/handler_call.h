#pragma once
// A call of a handler that the caller keeps alive while it runs. Passing one copies and
// allocates nothing, where wrapping a lambda with captures in a std::function would
// allocate at every event, five times a second for the timer.

#include <concepts>
#include <memory>
#include <type_traits>

namespace vcl {

class THandlerCall;

// Anything called with no arguments, except a THandlerCall, which is simply copied.
template <class Handler>
concept CallableHandler =
    std::invocable<Handler&> && !std::same_as<std::remove_cvref_t<Handler>, THandlerCall>;

class THandlerCall {
 public:
  template <CallableHandler Handler>
  THandlerCall(Handler&& handler)  // NOLINT: implicit, so that a lambda passes for one
      : handler_(const_cast<void*>(static_cast<const void*>(std::addressof(handler)))),
        call_([](void* h) { (*static_cast<std::remove_reference_t<Handler>*>(h))(); }) {}

  void operator()() const { call_(handler_); }

 private:
  void* handler_;
  void (*call_)(void*);
};

}  // namespace vcl
