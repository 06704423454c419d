#pragma once
// What the run tells the tone besides the speaker routines' port writes: when a tone
// may come, so that its output is ready for the first beep and idle otherwise. Acts on
// the speaker hardware in force; a port space that is not one (a test's recorder)
// ignores it. Returns at once: no device is touched on the caller's thread.

#include <cstdint>

namespace sound {

// A run that can signal has begun: its first tone may come `milliseconds` from now
// (0 or less: at any moment).
void ExpectTone(std::int64_t milliseconds);
// No tone is coming: the run is over, or Sound was unchecked.
void ForgetTone();

}  // namespace sound
