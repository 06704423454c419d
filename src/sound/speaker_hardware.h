#pragma once
// The emulated speaker hardware behind the default port space: the speaker model,
// whose tone changes drive a tone output picked the first time one is needed. It
// does not decide what is audible (the model does) nor how it is played (the output).

#include <chrono>
#include <functional>
#include <memory>

#include "sound/speaker_model.h"
#include "sound/tone_output.h"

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

  // A tone may be switched on `untilTone` from now (0 or less: at any moment); the
  // output gets ready for it in the background.
  void Expect(std::chrono::milliseconds untilTone);
  // No tone is coming: the output drops what it holds and lets its device go.
  void Forget();
  // Silences the output and lets it go; the model keeps its state.
  void Silence();

 private:
  void Follow(Tone tone);
  ToneOutput* Output();

  SpeakerModel model_;
  OutputChooser choose_;
  std::unique_ptr<ToneOutput> output_;
  bool chosen_ = false;
};

// The one emulated machine of the program, made at its first use.
SpeakerHardware& EmulatedHardware();

// Switches the tone off and lets its output go for good. Called once the main window
// has closed; later port writes stay silent.
void SilenceAtExit();

}  // namespace sound
