#include "pcm_device.h"

#include <algorithm>
#include <cerrno>

namespace sound {

namespace {

using Clock = std::chrono::steady_clock;

// Queued ahead of the ear at most: what keeps the tone within 20 ms of the port write.
constexpr snd_pcm_sframes_t LeadFrames = 2 * PcmDevice::PeriodFrames;

// alsa-lib prints its own complaints to standard error; ours say enough.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

std::string Failure(const char* what, int err) {
  return std::string(what) + ": " + snd_strerror(err);
}

}  // namespace

bool PcmDevice::Open(std::string& error) {
  snd_lib_error_set_handler(QuietAlsa);
  int err = snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
  if (err < 0) {
    pcm_ = nullptr;
    error = Failure("ALSA's default device cannot be opened", err);
    return false;
  }
  if (!Configure(error)) {
    Close();
    return false;
  }
  drained_at_ = Clock::now();
  return true;
}

// Playback starts with the first period, not when the buffer is full, so the lead
// stays short.
bool PcmDevice::Configure(std::string& error) {
  int err = snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, Rate,
                               1, BufferMicroseconds);
  if (err < 0) {
    error = Failure("ALSA's default device refuses 48 kHz S16_LE mono", err);
    return false;
  }
  snd_pcm_sw_params_t* params;
  snd_pcm_sw_params_alloca(&params);
  err = snd_pcm_sw_params_current(pcm_, params);
  if (err >= 0)
    err = snd_pcm_sw_params_set_start_threshold(pcm_, params, PeriodFrames);
  if (err >= 0)
    err = snd_pcm_sw_params(pcm_, params);
  if (err < 0)
    error = Failure("ALSA's default device refuses its start threshold", err);
  return err >= 0;
}

void PcmDevice::Close() {
  if (pcm_)
    snd_pcm_close(pcm_);
  pcm_ = nullptr;
}

std::chrono::nanoseconds PcmDevice::FramesToTime(snd_pcm_sframes_t frames) const {
  return std::chrono::nanoseconds(frames * 1'000'000'000LL / Rate);
}

// A device that reports a delay is believed; one that reports none (a plugin that
// never blocks) is taken to play in real time since the writes began.
std::chrono::nanoseconds PcmDevice::UntilDue() {
  Clock::time_point now = Clock::now();
  snd_pcm_sframes_t delay = 0;
  if (snd_pcm_delay(pcm_, &delay) == 0 && delay > 0)
    drained_at_ = now + FramesToTime(delay);
  snd_pcm_sframes_t room = snd_pcm_avail_update(pcm_);
  if (room >= 0 && room < static_cast<snd_pcm_sframes_t>(PeriodFrames))
    return FramesToTime(PeriodFrames);
  return std::max(std::chrono::nanoseconds(0), drained_at_ - now - FramesToTime(LeadFrames));
}

bool PcmDevice::Write(std::span<const std::int16_t> period, std::string& error) {
  snd_pcm_sframes_t written = snd_pcm_writei(pcm_, period.data(), period.size());
  if (written == -EPIPE || written == -ESTRPIPE || written == -EINTR) {
    // An underrun or a suspend: start over with a fresh lead.
    int err = snd_pcm_recover(pcm_, static_cast<int>(written), 1);
    written = err < 0 ? err : snd_pcm_writei(pcm_, period.data(), period.size());
    drained_at_ = Clock::now();
  }
  if (written == -EAGAIN)
    written = 0;  // no room after all: this period is dropped
  if (written < 0) {
    error = Failure("ALSA's default device failed", static_cast<int>(written));
    Close();
    return false;
  }
  drained_at_ =
      std::max(drained_at_, Clock::now()) + FramesToTime(written ? written : PeriodFrames);
  return true;
}

}  // namespace sound
