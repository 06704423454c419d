#pragma once
// ALSA's "default" playback device as the tone's sink, through libasound loaded at the
// first open: S16_LE mono at 48 kHz in a buffer that holds a whole beep and the silence
// after it. It tells how much is queued ahead of the ear by the clock since the writes
// began, not by a sound server's reported delay, which moves in steps (and the file
// and null plugins never block). It makes no samples, starts no thread and decides
// nothing about timing; its calls may block (a server that is slow to answer, a file
// plugin whose output blocks), so only the tone's own thread makes them.

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "sound/alsa_library.h"
#include "sound/rhythm.h"

namespace sound {

class PcmDevice {
 public:
  static constexpr unsigned kRate = 48000;
  // Room for a beep, the silence after it and the lead before it, whatever the
  // rhythm's tick, and never under 750 ms: a sound server's cycle may be longer than
  // 20 ms (PipeWire on a virtual machine: 1024 frames), so a buffer shorter than that
  // runs dry at every cycle.
  static constexpr unsigned kBufferMicroseconds =
      std::max(750000u, static_cast<unsigned>(std::chrono::microseconds(3 * kBeep).count()));
  // How much the device asks for at a time: a sound server wakes its client about once
  // a period, and PipeWire sizes its cycle by it.
  static constexpr unsigned kPeriodMicroseconds = 125000;

  PcmDevice() = default;
  ~PcmDevice() { Close(); }
  PcmDevice(const PcmDevice&) = delete;
  PcmDevice& operator=(const PcmDevice&) = delete;

  // Opens and configures the device, ready to play. On failure, says why in error; the
  // next Open reads ALSA's configuration again first, when no other device of the
  // process is open.
  bool Open(std::string& error);
  void Close();
  bool IsOpen() const { return pcm_ != nullptr; }
  // Whether anything was written since the device was opened or last dropped.
  bool Started() const { return started_; }

  // Frames written and not yet heard.
  std::int64_t Queued();
  // Writes what the device takes now, at most all of samples; returns the frames
  // written (0 when it has no room), or a negative error code, with error saying why,
  // on a failure it cannot recover from. An underrun restarts the stream empty and
  // reports -EPIPE, so that the caller can queue its lead again.
  std::int64_t Write(std::span<const std::int16_t> samples, std::string& error);
  // Discards what is queued; the device stays open, ready for a new start.
  bool Drop(std::string& error);

 private:
  bool Configure(std::string& error);

  const AlsaLibrary* alsa_ = nullptr;  // loaded at the first Open
  snd_pcm_t* pcm_ = nullptr;
  bool inUse_ = false;   // counted among the process's devices in use
  bool reread_ = false;  // the last Open failed: the next reads the configuration again
  bool started_ = false;
  // When everything written so far will have been played, by the clock.
  std::chrono::steady_clock::time_point drainedAt_;
};

}  // namespace sound
