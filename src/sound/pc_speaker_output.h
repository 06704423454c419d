#pragma once
// The kernel's PC-speaker input device as the tone output: each change is written as
// one input event EV_SND / SND_TONE carrying the pitch in whole hertz, 0 for off, and
// the kernel programs the real timer. It does not check that anything is heard.

#include <memory>
#include <string>

#include "sound/tone_output.h"

namespace sound {

class PcSpeakerOutput : public ToneOutput {
 public:
  // Takes over an open file descriptor of the device.
  explicit PcSpeakerOutput(int fd);
  ~PcSpeakerOutput() override;
  PcSpeakerOutput(const PcSpeakerOutput&) = delete;
  PcSpeakerOutput& operator=(const PcSpeakerOutput&) = delete;

  void Sound(double hz) override;

 private:
  int fd_;
  bool reported_ = false;  // a failed write has been told on standard error
};

// The PC-speaker device under an input directory (normally /dev/input), opened for
// writing: the first event* whose name contains "PC Speaker", else by-path/*pcspkr*.
// nullptr when there is none that this user may write.
std::unique_ptr<ToneOutput> OpenPcSpeaker(const std::string& inputDir = "/dev/input");

// Writes a tone of 0 to the PC-speaker device that is open, if any. Safe inside a
// signal handler: one write() to a descriptor held in a lock-free atomic.
void SilenceInSignalHandler() noexcept;

}  // namespace sound
