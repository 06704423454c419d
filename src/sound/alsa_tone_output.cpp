#include "alsa_tone_output.h"

#include <pthread.h>

#include <csignal>
#include <cstdio>

namespace sound {

namespace {
constexpr unsigned ClosingSilenceFrames = 2 * PcmDevice::Rate;
}  // namespace

std::unique_ptr<AlsaToneOutput> AlsaToneOutput::Open(std::string& error) {
  std::unique_ptr<AlsaToneOutput> output(new AlsaToneOutput);
  if (!output->device_.Open(error))
    return nullptr;
  output->thread_ = std::thread(&AlsaToneOutput::Run, output.get());
  return output;
}

AlsaToneOutput::~AlsaToneOutput() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable())  // no thread when the device did not open
    thread_.join();
}

void AlsaToneOutput::Sound(double hz) {
  {
    std::lock_guard lock(mutex_);
    hz_ = hz;
    if (hz == 0.0)
      failed_ = false;  // the next tone may try the device again
  }
  wake_.notify_one();
}

void AlsaToneOutput::Run() {
  // A device behind a pipe whose reader went away must fail the write, not end the
  // program: SIGPIPE is blocked on this thread, the one that writes.
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (quit_)
        return;
    }
    if (!playing_ && !AwaitTone())
      continue;
    PlayPeriod();
  }
}

// Sleeps until a tone is wanted, then opens the device for it if need be. Nothing is
// written before, so the tone is the first thing queued.
bool AlsaToneOutput::AwaitTone() {
  {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return quit_ || (hz_ != 0.0 && !failed_); });
    if (quit_)
      return false;
  }
  std::string error;
  if (!device_.IsOpen() && !device_.Open(error)) {
    Fail(error);
    return false;
  }
  playing_ = true;
  silent_frames_ = 0;
  return true;
}

void AlsaToneOutput::PlayPeriod() {
  std::chrono::nanoseconds wait = device_.UntilDue();
  std::unique_lock lock(mutex_);
  if (wait.count() > 0) {
    wake_.wait_for(lock, wait, [this] { return quit_; });
    return;
  }
  double hz = hz_;  // the latest word, read as late as possible
  lock.unlock();
  wave_.SetPitch(hz);
  wave_.Fill(period_);
  std::string error;
  if (!device_.Write(period_, error)) {
    playing_ = false;
    Fail(error);
    return;
  }
  silent_frames_ = hz == 0.0 ? silent_frames_ + PcmDevice::PeriodFrames : 0;
  if (silent_frames_ >= ClosingSilenceFrames) {
    device_.Close();
    playing_ = false;
  }
}

void AlsaToneOutput::Fail(const std::string& error) {
  if (!reported_)
    std::fprintf(stderr, "velsora: the alarm tone is silent for now: %s\n", error.c_str());
  reported_ = true;
  std::lock_guard lock(mutex_);
  failed_ = hz_ != 0.0;  // a failure in silence lets the next tone try at once
}

}  // namespace sound
