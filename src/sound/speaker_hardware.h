#pragma once
// The emulated speaker hardware behind the default port space: the speaker model,
// whose tone changes drive a tone output picked the first time one is needed. It
// does not decide what is audible (the model does) nor how it is played (the output).

#include <functional>
#include <memory>

#include "speaker_model.h"
#include "tone_output.h"

namespace sound {

class SpeakerHardware : public PortSpace {
 public:
  using OutputChooser = std::function<std::unique_ptr<ToneOutput>()>;

  explicit SpeakerHardware(OutputChooser choose);
  ~SpeakerHardware() override;
  SpeakerHardware(const SpeakerHardware&) = delete;
  SpeakerHardware& operator=(const SpeakerHardware&) = delete;

  void Write(std::uint16_t port, std::uint8_t value) override { model_.Write(port, value); }
  std::uint8_t Read(std::uint16_t port) override { return model_.Read(port); }

  // Silences the output and lets it go; the model keeps its state.
  void Silence();

 private:
  void Follow(Tone tone);

  SpeakerModel model_;
  OutputChooser choose_;
  std::unique_ptr<ToneOutput> output_;
  bool chosen_ = false;
};

// The one emulated machine of the program, made at its first use.
PortSpace& EmulatedHardware();

}  // namespace sound
