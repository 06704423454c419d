#pragma once
// The emulated speaker hardware behind the default port space: the speaker model,
// whose tone changes drive a tone output picked the first time one is needed. The
// output sounds what the ports say, with one rule of its own for every output: a tone
// that no port write has renewed for kLongestTone is cut until the next port write, so
// a window thread that stops mid-beep cannot leave the tone on. A thread of its own,
// started with the output, watches for that; it does no other work. The hardware does
// not decide what is audible (the model does) nor how it is played (the output).

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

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

  void Write(std::uint16_t port, std::uint8_t value) override;
  std::uint8_t Read(std::uint16_t port) override;

  // A tone may be switched on `untilTone` from now (0 or less: at any moment); the
  // output gets ready for it in the background.
  void Expect(std::chrono::milliseconds untilTone);
  // No tone is coming: the output drops what it holds and lets its device go.
  void Forget();
  // Silences the output and lets it go; the model keeps its state.
  void Silence();
  // Tells the output again what it was last told, after something else silenced its
  // device behind its back.
  void Renew();

 private:
  using Clock = ToneOutput::Clock;

  void Tell(Tone tone);
  ToneOutput* Output();
  void Watch();
  Clock::time_point NextLook(Clock::time_point now) const;

  // Everything below is under mutex_: the watch's thread cuts the tone while the
  // window's thread writes ports.
  std::mutex mutex_;
  std::condition_variable wake_;
  SpeakerModel model_;
  OutputChooser choose_;
  std::unique_ptr<ToneOutput> output_;
  bool chosen_ = false;
  Tone told_;                      // what the output was last told
  Clock::time_point renewedAt_;    // the last port write
  Clock::time_point silentSince_;  // the output was last told silence
  Clock::time_point lookAt_;       // when the watch looks next
  bool stopping_ = false;
  std::thread watch_;
};

// The one emulated machine of the program, made at its first use.
SpeakerHardware& EmulatedHardware();

// The tone as the ports have it, sounded again once the program continues after a stop
// that silenced the speaker.
void SoundAgain();

// Switches the tone off and lets its output go for good. Called once the main window
// has closed; later port writes stay silent.
void SilenceAtExit();

}  // namespace sound
