#pragma once
// ALSA's "default" playback device as the tone's sink: S16_LE mono at 48 kHz, 5 ms
// periods in a 20 ms buffer. It paces the writer so that only about two periods are
// queued ahead of what is heard, by the device's own delay where it reports one and by
// the clock where it does not (the file and null plugins never block). It makes no
// samples and starts no thread.

#include <alsa/asoundlib.h>

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

namespace sound {

class PcmDevice {
 public:
  static constexpr unsigned Rate = 48000;
  static constexpr snd_pcm_uframes_t PeriodFrames = 240;
  static constexpr unsigned BufferMicroseconds = 20000;

  PcmDevice() = default;
  ~PcmDevice() { Close(); }
  PcmDevice(const PcmDevice&) = delete;
  PcmDevice& operator=(const PcmDevice&) = delete;

  // On failure, says why in error.
  bool Open(std::string& error);
  void Close();
  bool IsOpen() const { return pcm_ != nullptr; }

  // How long until the next period is due; zero when it is.
  std::chrono::nanoseconds UntilDue();
  // Writes one period. On a failure it cannot recover from, closes the device and
  // says why in error.
  bool Write(std::span<const std::int16_t> period, std::string& error);

 private:
  bool Configure(std::string& error);
  std::chrono::nanoseconds FramesToTime(snd_pcm_sframes_t frames) const;

  snd_pcm_t* pcm_ = nullptr;
  // When everything written so far will have been played.
  std::chrono::steady_clock::time_point drained_at_;
};

}  // namespace sound
