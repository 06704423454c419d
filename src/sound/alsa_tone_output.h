#pragma once
// The tone as a square wave on ALSA's default device, played by a thread of its own.
// The caller's thread only hands over what is wanted and never waits for the device:
// opening, configuring, writing and closing happen on the tone's thread, which sleeps
// whenever nothing is due. The device is got ready a few seconds before an expected
// tone, so that the first beep needs no set-up, and let go when the run is over or
// after two seconds of silence outside a run.
//
// Each tone change is queued at once behind what is already queued, followed by one
// tick's worth of the new state (on or off), so that the thread wakes about once per
// change rather than once per period; the queue is only dropped when no more tones are
// coming. It does not decide which pitch is heard or when; it is told.

#include <memory>

#include "sound/tone_output.h"

namespace sound {

class AlsaToneOutput : public ToneOutput {
 public:
  // How long before an expected tone the device is opened and configured.
  static constexpr std::chrono::milliseconds kReadyAhead{3000};

  // Starts the tone's thread; opens nothing yet.
  AlsaToneOutput();
  // Silences the tone and ends the thread. A thread stuck in a device that blocks is
  // left behind after a short wait, so that the program can still end.
  ~AlsaToneOutput() override;
  AlsaToneOutput(const AlsaToneOutput&) = delete;
  AlsaToneOutput& operator=(const AlsaToneOutput&) = delete;

  void Sound(double hz) override;
  void Expect(Clock::time_point at) override;
  void Forget() override;

 private:
  struct Shared;
  class Player;

  std::shared_ptr<Shared> shared_;
};

}  // namespace sound
