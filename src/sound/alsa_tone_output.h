#pragma once
// The tone as a square wave on ALSA's default device, played by a thread of its own so
// that it follows each change within a few milliseconds. The device is opened for the
// first tone and closed after two seconds of silence; while it is closed the thread
// sleeps. A failing device is closed and tried again at the next tone. It does not
// decide which pitch is heard; it is told.

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "pcm_device.h"
#include "square_wave.h"
#include "tone_output.h"

namespace sound {

class AlsaToneOutput : public ToneOutput {
 public:
  // nullptr, with the reason in error, when the device cannot be opened now.
  static std::unique_ptr<AlsaToneOutput> Open(std::string& error);
  ~AlsaToneOutput() override;

  void Sound(double hz) override;

 private:
  AlsaToneOutput() = default;
  void Run();
  bool AwaitTone();
  void PlayPeriod();
  void Fail(const std::string& error);

  PcmDevice device_;  // used by the thread alone once it runs
  SquareWave wave_{PcmDevice::Rate};
  std::array<std::int16_t, PcmDevice::PeriodFrames> period_{};
  bool playing_ = false;  // a tone began since the device was opened
  unsigned silent_frames_ = 0;
  bool reported_ = false;  // a failure has been told on standard error

  std::mutex mutex_;
  std::condition_variable wake_;
  double hz_ = 0.0;      // the pitch wanted, 0 for silence
  bool failed_ = false;  // the device failed during the tone now wanted
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace sound
