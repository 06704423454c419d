#include "sound/speaker_hardware.h"

#include "sound/rhythm.h"

namespace sound {

namespace {

constexpr auto kNever = ToneOutput::Clock::time_point::max();

}  // namespace

SpeakerHardware::SpeakerHardware(OutputChooser choose) : choose_(std::move(choose)) {
  model_.OnToneChange = [this](Tone tone) { Tell(tone); };
}

SpeakerHardware::~SpeakerHardware() {
  Silence();
}

// Every write renews the tone, whichever port it reaches: the speaker routines write at
// every tick of a ring, so a tone with no write for longer than a beep has lost its
// ring. A tone the watch has cut comes back at the next write if the ports still say so.
void SpeakerHardware::Write(std::uint16_t port, std::uint8_t value) {
  std::unique_lock lock(mutex_);
  renewedAt_ = Clock::now();
  model_.Write(port, value);
  Tell(model_.Audible());
  const bool lookSooner = told_.Sounding() && lookAt_ > renewedAt_ + kLongestTone;
  lock.unlock();
  if (lookSooner) {
    wake_.notify_one();
  }
}

std::uint8_t SpeakerHardware::Read(std::uint16_t port) {
  std::lock_guard lock(mutex_);
  return model_.Read(port);
}

// Chosen when first needed, so that nothing is opened before a run that can sound; the
// watch starts with the output.
ToneOutput* SpeakerHardware::Output() {
  if (!chosen_) {
    chosen_ = true;
    output_ = choose_();
    if (output_) {
      lookAt_ = kNever;
      watch_ = std::thread([this] { Watch(); });
    }
  }
  return output_.get();
}

void SpeakerHardware::Tell(Tone tone) {
  if (tone == told_) {
    return;
  }
  told_ = tone;
  if (!tone.Sounding()) {
    silentSince_ = Clock::now();
  }
  if (ToneOutput* output = Output()) {
    output->Sound(tone.Hz());
  }
}

// The watch's thread: cuts a tone that has gone unrenewed too long.
void SpeakerHardware::Watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    const Clock::time_point now = Clock::now();
    if (told_.Sounding() && now - renewedAt_ >= kLongestTone) {
      Tell(Tone{});
    }
    lookAt_ = NextLook(now);
    wake_.wait_until(lock, lookAt_);
  }
}

// A sounding tone is looked at when it would first be too long. During a ring, once a
// beep has ended, the next look is for the next beep: after its end on time and before
// its cut, a tick after this one, so that the watch wakes once a beep. Otherwise it
// sleeps until a write switches a tone on.
ToneOutput::Clock::time_point SpeakerHardware::NextLook(Clock::time_point now) const {
  if (told_.Sounding()) {
    return renewedAt_ + kLongestTone;
  }
  if (now < silentSince_ + kTick) {
    return silentSince_ + kTick + kBeep + (kLongestTone - kBeep) / 2;
  }
  return kNever;
}

void SpeakerHardware::Expect(std::chrono::milliseconds untilTone) {
  std::lock_guard lock(mutex_);
  if (ToneOutput* output = Output()) {
    output->Expect(Clock::now() + untilTone);
  }
}

void SpeakerHardware::Forget() {
  std::lock_guard lock(mutex_);
  if (output_) {
    output_->Forget();
  }
}

void SpeakerHardware::Silence() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (watch_.joinable()) {
    watch_.join();
  }
  std::lock_guard lock(mutex_);
  chosen_ = true;
  if (output_ && told_.Sounding()) {
    output_->Sound(0.0);
  }
  told_ = Tone{};
  output_.reset();
}

void SpeakerHardware::Renew() {
  std::lock_guard lock(mutex_);
  if (output_) {
    output_->Sound(told_.Hz());
  }
}

SpeakerHardware& EmulatedHardware() {
  static SpeakerHardware machine(ChooseToneOutput);
  return machine;
}

void SoundAgain() {
  EmulatedHardware().Renew();
}

void SilenceAtExit() {
  EmulatedHardware().Silence();
}

}  // namespace sound
