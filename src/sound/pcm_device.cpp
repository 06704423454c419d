#include "sound/pcm_device.h"

#include <alloca.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace sound {

namespace {

using Clock = std::chrono::steady_clock;

// alsa-lib prints its own complaints to standard error; ours say enough.
void QuietAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
               const char* /*format*/, ...) {}

std::string Failure(const AlsaLibrary& alsa, const char* what, int err) {
  return std::string(what) + ": " + alsa.strerror(err);
}

std::chrono::nanoseconds FramesToTime(std::int64_t frames) {
  return std::chrono::nanoseconds(frames * 1'000'000'000LL / PcmDevice::kRate);
}

std::int64_t TimeToFrames(Clock::duration time) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(time).count() * PcmDevice::kRate /
         1'000'000'000LL;
}

// The devices of the process that are open or being opened: ALSA's global
// configuration may only be let go while there are none.
std::mutex devicesMutex;
int devicesInUse = 0;

}  // namespace

// After a failed open the configuration is read again: what it names can have changed
// since it was first read (a sound server that came after the program, whose plugin
// the system's configuration chooses only when a server answers).
bool PcmDevice::Open(std::string& error) {
  alsa_ = Alsa(error);
  if (alsa_ == nullptr) {
    return false;
  }
  alsa_->lib_error_set_handler(QuietAlsa);
  {
    std::lock_guard lock(devicesMutex);
    if (reread_ && devicesInUse == 0) {
      alsa_->config_update_free_global();
    }
    ++devicesInUse;
  }
  inUse_ = true;
  int err = alsa_->pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
  if (err < 0) {
    pcm_ = nullptr;
    Close();
    reread_ = true;
    error = Failure(*alsa_, "ALSA's default device cannot be opened", err);
    return false;
  }
  if (!Configure(error)) {
    Close();
    reread_ = true;
    return false;
  }
  reread_ = false;
  started_ = false;
  drainedAt_ = Clock::now();
  return true;
}

// Playback starts with the first frame written: the first write holds the lead and the
// tone, so nothing waits for the buffer to fill.
bool PcmDevice::Configure(std::string& error) {
  // What snd_pcm_hw_params_alloca does, through the loaded library.
  std::size_t hwSize = alsa_->pcm_hw_params_sizeof();
  auto* hw = static_cast<snd_pcm_hw_params_t*>(alloca(hwSize));
  std::memset(hw, 0, hwSize);
  unsigned rate = kRate;
  unsigned buffer = kBufferMicroseconds;
  unsigned period = kPeriodMicroseconds;
  int err = alsa_->pcm_hw_params_any(pcm_, hw);
  if (err >= 0) {
    err = alsa_->pcm_hw_params_set_rate_resample(pcm_, hw, 1);
  }
  if (err >= 0) {
    err = alsa_->pcm_hw_params_set_access(pcm_, hw, SND_PCM_ACCESS_RW_INTERLEAVED);
  }
  if (err >= 0) {
    err = alsa_->pcm_hw_params_set_format(pcm_, hw, SND_PCM_FORMAT_S16_LE);
  }
  if (err >= 0) {
    err = alsa_->pcm_hw_params_set_channels(pcm_, hw, 1);
  }
  if (err >= 0) {
    err = alsa_->pcm_hw_params_set_rate(pcm_, hw, rate, 0);
  }
  if (err >= 0) {
    err = alsa_->pcm_hw_params_set_buffer_time_near(pcm_, hw, &buffer, nullptr);
  }
  if (err >= 0) {
    err = alsa_->pcm_hw_params_set_period_time_near(pcm_, hw, &period, nullptr);
  }
  if (err >= 0) {
    err = alsa_->pcm_hw_params(pcm_, hw);
  }
  if (err < 0) {
    error = Failure(*alsa_, "ALSA's default device refuses 48 kHz S16_LE mono", err);
    return false;
  }
  std::size_t swSize = alsa_->pcm_sw_params_sizeof();
  auto* sw = static_cast<snd_pcm_sw_params_t*>(alloca(swSize));
  std::memset(sw, 0, swSize);
  err = alsa_->pcm_sw_params_current(pcm_, sw);
  if (err >= 0) {
    err = alsa_->pcm_sw_params_set_start_threshold(pcm_, sw, 1);
  }
  if (err >= 0) {
    err = alsa_->pcm_sw_params(pcm_, sw);
  }
  if (err < 0) {
    error = Failure(*alsa_, "ALSA's default device refuses its start threshold", err);
    return false;
  }
  return true;
}

void PcmDevice::Close() {
  if (pcm_ != nullptr) {
    alsa_->pcm_close(pcm_);
  }
  pcm_ = nullptr;
  started_ = false;
  if (inUse_) {
    inUse_ = false;
    std::lock_guard lock(devicesMutex);
    --devicesInUse;
  }
}

// By the clock since the writes began: a sound server's reported delay moves in steps
// of its period (and a stale one stands still), where the clock is steady. The server's
// own start-up and sink add a constant on top, which is on the safe side.
std::int64_t PcmDevice::Queued() {
  return std::max<std::int64_t>(0, TimeToFrames(drainedAt_ - Clock::now()));
}

std::int64_t PcmDevice::Write(std::span<const std::int16_t> samples, std::string& error) {
  snd_pcm_sframes_t written = alsa_->pcm_writei(pcm_, samples.data(), samples.size());
  if (written == -EPIPE || written == -ESTRPIPE || written == -EINTR) {
    // An underrun or a suspend: the stream starts over empty, and the caller with it.
    int err = alsa_->pcm_recover(pcm_, static_cast<int>(written), 1);
    started_ = false;
    drainedAt_ = Clock::now();
    if (err < 0) {
      error = Failure(*alsa_, "ALSA's default device failed", err);
      return err;
    }
    return -EPIPE;
  }
  if (written == -EAGAIN) {
    return 0;  // no room now; nothing was written
  }
  if (written < 0) {
    error = Failure(*alsa_, "ALSA's default device failed", static_cast<int>(written));
    return written;
  }
  started_ = true;
  drainedAt_ = std::max(drainedAt_, Clock::now()) + FramesToTime(written);
  return written;
}

bool PcmDevice::Drop(std::string& error) {
  int err = alsa_->pcm_drop(pcm_);
  if (err >= 0) {
    err = alsa_->pcm_prepare(pcm_);
  }
  started_ = false;
  drainedAt_ = Clock::now();
  if (err < 0) {
    error = Failure(*alsa_, "ALSA's default device failed", err);
    return false;
  }
  return true;
}

}  // namespace sound
