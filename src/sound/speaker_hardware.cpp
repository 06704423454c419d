#include "speaker_hardware.h"

#include "tone.h"

namespace sound {

SpeakerHardware::SpeakerHardware(OutputChooser choose) : choose_(std::move(choose)) {
  model_.OnToneChange = [this](Tone tone) { Follow(tone); };
}

SpeakerHardware::~SpeakerHardware() {
  Silence();
}

// The output is chosen at the first tone, so no device is opened before one is needed.
void SpeakerHardware::Follow(Tone tone) {
  if (!chosen_) {
    chosen_ = true;
    output_ = choose_();
  }
  if (output_)
    output_->Sound(tone.Hz());
}

void SpeakerHardware::Silence() {
  chosen_ = true;
  if (output_ && model_.Audible().Sounding())
    output_->Sound(0.0);
  output_.reset();
}

namespace {
SpeakerHardware& Machine() {
  static SpeakerHardware machine(ChooseToneOutput);
  return machine;
}
}  // namespace

PortSpace& EmulatedHardware() {
  return Machine();
}

void SilenceAtExit() {
  Machine().Silence();
}

}  // namespace sound
