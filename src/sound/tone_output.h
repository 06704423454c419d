#pragma once
// Where the speaker's tone is heard: the PC-speaker input device, a square wave on
// ALSA, or nowhere. An output only follows what it is told; it does not know about
// ports or the timer.

#include <chrono>
#include <memory>

namespace sound {

class ToneOutput {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~ToneOutput() = default;
  // Sounds a steady tone of the given pitch; 0 silences. Returns at once.
  virtual void Sound(double hz) = 0;
  // A tone may be asked for from `at` on: an output that needs time to get ready does
  // so shortly before, in the background. Returns at once.
  virtual void Expect(Clock::time_point /*at*/) {}
  // No tone is coming until the next Expect: what is queued is dropped and the device
  // let go. Returns at once.
  virtual void Forget() {}
};

// The first output that can be had, in the order PC speaker, ALSA. Opens no sound
// device on the caller's thread: the ALSA output opens its own in the background and
// says on standard error, once, when it cannot.
std::unique_ptr<ToneOutput> ChooseToneOutput();

}  // namespace sound
