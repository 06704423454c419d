#pragma once
// A square wave of signed 16-bit samples: +kAmplitude for the first half of each
// period, -kAmplitude for the second, 0 while silent. The phase runs on across pitch
// changes and pauses, so nothing but the wave's own steps is ever produced. It knows
// nothing of devices.

#include <cstdint>
#include <span>

namespace sound {

class SquareWave {
 public:
  static constexpr std::int16_t kAmplitude = 8192;  // a quarter of full scale

  explicit SquareWave(unsigned rate) : rate_(rate) {}

  // 0 silences, and so does a pitch the sample rate cannot carry.
  void SetPitch(double hz);
  void Fill(std::span<std::int16_t> samples);

 private:
  double rate_;
  double step_ = 0.0;   // periods per sample
  double phase_ = 0.0;  // 0..1 within the period
};

}  // namespace sound
