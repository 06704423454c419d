// The samples of the ALSA output's square wave.
#include "sound/square_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sound/tone_analysis.h"

namespace {

using sound::SquareWave;
constexpr unsigned Rate = 48000;
constexpr std::int16_t A = SquareWave::kAmplitude;

std::vector<std::int16_t> Samples(SquareWave& wave, std::size_t count) {
  std::vector<std::int16_t> samples(count);
  wave.Fill(samples);
  return samples;
}

std::vector<std::int16_t> Joined(std::vector<std::int16_t> a, const std::vector<std::int16_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(SquareWave, AlarmPitchIsHeldOverASecond) {
  SquareWave wave(Rate);
  wave.SetPitch(300.02);
  std::vector<std::int16_t> second = Samples(wave, Rate);
  EXPECT_TRUE(std::all_of(second.begin(), second.end(), [](int s) { return s == A || s == -A; }));
  EXPECT_NEAR(PitchOf(second, Rate), 300.02, 0.01);
  EXPECT_EQ(second.front(), A);  // a fresh wave starts on its high half
}

TEST(SquareWave, SilenceIsZero) {
  SquareWave wave(Rate);
  std::vector<std::int16_t> fresh = Samples(wave, 100);
  wave.SetPitch(300.0);
  Samples(wave, 37);
  wave.SetPitch(0.0);
  std::vector<std::int16_t> stopped = Samples(wave, 100);
  wave.SetPitch(Rate / 2.0);  // beyond what the rate can carry
  std::vector<std::int16_t> ultrasonic = Samples(wave, 100);
  for (const auto& samples : {fresh, stopped, ultrasonic})
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](int s) { return s == 0; }));
}

// Saying the same pitch again, or pausing, must not restart the period: a restart
// would be heard as a click.
TEST(SquareWave, PhaseRunsOnAcrossRepeatsAndPauses) {
  SquareWave steady(Rate);
  steady.SetPitch(300.02);
  std::vector<std::int16_t> reference = Samples(steady, 1000);

  SquareWave wave(Rate);
  wave.SetPitch(300.02);
  std::vector<std::int16_t> played = Samples(wave, 123);
  wave.SetPitch(300.02);
  played = Joined(played, Samples(wave, 200));
  wave.SetPitch(0.0);
  Samples(wave, 480);
  wave.SetPitch(300.02);
  played = Joined(played, Samples(wave, 677));
  EXPECT_EQ(played, reference);
}

TEST(SquareWave, NewPitchKeepsThePhase) {
  SquareWave wave(Rate);
  wave.SetPitch(300.0);
  std::vector<std::int16_t> first = Samples(wave, 40);  // a quarter period: high
  wave.SetPitch(600.0);
  std::vector<std::int16_t> second = Samples(wave, 40);
  // The high half has a quarter of a 600 Hz period (20 samples) left, not a half.
  EXPECT_EQ(std::count(second.begin(), second.end(), A), 20);
  EXPECT_EQ(std::count(first.begin(), first.end(), A), 40);
}

}  // namespace
