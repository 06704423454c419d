/*
 * Turns a pitch into a phase step per sample, which Fill accumulates to pick each sample's sign.
 */
#include "sound/square_wave.h"

namespace sound {

void SquareWave::SetPitch(double hz) {
  bool representable = hz > 0.0 && hz < rate_ / 2;
  step_ = representable ? hz / rate_ : 0.0;
}

void SquareWave::Fill(std::span<std::int16_t> samples) {
  if (step_ == 0.0) {
    for (std::int16_t& sample : samples) {
      sample = 0;
    }
    return;
  }
  for (std::int16_t& sample : samples) {
    sample = phase_ < 0.5 ? kAmplitude : -kAmplitude;
    phase_ += step_;
    // One subtraction is enough, because step_ stays below 0.5.
    if (phase_ >= 1.0) {
      phase_ -= 1.0;
    }
  }
}

}  // namespace sound
