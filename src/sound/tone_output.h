#pragma once
// Where the speaker's tone is heard: the PC-speaker input device, a square wave on
// ALSA, or nowhere. An output only follows what it is told; it does not know about
// ports or the timer.

#include <memory>

namespace sound {

class ToneOutput {
 public:
  virtual ~ToneOutput() = default;
  // Sounds a steady tone of the given pitch; 0 silences. Returns at once.
  virtual void Sound(double hz) = 0;
};

// The first output that works, in the order PC speaker, ALSA; nullptr (silence) when
// none does, after one line on standard error saying why.
std::unique_ptr<ToneOutput> ChooseToneOutput();

}  // namespace sound
