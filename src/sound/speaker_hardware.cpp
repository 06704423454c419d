#include "sound/speaker_hardware.h"

namespace sound {

SpeakerHardware::SpeakerHardware(OutputChooser choose) : choose_(std::move(choose)) {
  model_.OnToneChange = [this](Tone tone) { Follow(tone); };
}

SpeakerHardware::~SpeakerHardware() {
  Silence();
}

// Chosen when first needed, so that nothing is opened before a run that can sound.
ToneOutput* SpeakerHardware::Output() {
  if (!chosen_) {
    chosen_ = true;
    output_ = choose_();
  }
  return output_.get();
}

void SpeakerHardware::Follow(Tone tone) {
  if (ToneOutput* output = Output()) {
    output->Sound(tone.Hz());
  }
}

void SpeakerHardware::Expect(std::chrono::milliseconds untilTone) {
  if (ToneOutput* output = Output()) {
    output->Expect(ToneOutput::Clock::now() + untilTone);
  }
}

void SpeakerHardware::Forget() {
  if (output_) {
    output_->Forget();
  }
}

void SpeakerHardware::Silence() {
  chosen_ = true;
  if (output_ && model_.Audible().Sounding()) {
    output_->Sound(0.0);
  }
  output_.reset();
}

SpeakerHardware& EmulatedHardware() {
  static SpeakerHardware machine(ChooseToneOutput);
  return machine;
}

void SilenceAtExit() {
  EmulatedHardware().Silence();
}

}  // namespace sound
