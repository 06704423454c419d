#pragma once
// Finds the tones in recorded mono samples: a tone is a stretch of samples at least
// `threshold` in magnitude, its pitch counted from its sign changes. It does not
// judge what it finds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

struct ToneRun {
  std::size_t begin;  // first sample of the tone
  std::size_t end;    // one past its last sample
  double hz;          // from the sign changes inside it; 0 with fewer than two
};

inline double PitchOf(std::span<const std::int16_t> tone, double rate) {
  std::size_t first = 0, last = 0, changes = 0;
  for (std::size_t i = 1; i < tone.size(); ++i) {
    if ((tone[i] < 0) == (tone[i - 1] < 0))
      continue;
    if (changes++ == 0)
      first = i;
    last = i;
  }
  // Two sign changes per period.
  return changes < 2 ? 0.0 : (changes - 1) / 2.0 / ((last - first) / rate);
}

inline std::vector<ToneRun> FindTones(std::span<const std::int16_t> samples, double rate,
                                      int threshold) {
  std::vector<ToneRun> tones;
  std::size_t i = 0;
  while (i < samples.size()) {
    if (std::abs(samples[i]) < threshold) {
      ++i;
      continue;
    }
    std::size_t begin = i;
    while (i < samples.size() && std::abs(samples[i]) >= threshold)
      ++i;
    tones.push_back({begin, i, PitchOf(samples.subspan(begin, i - begin), rate)});
  }
  return tones;
}

// The middle value of the measurements (of the two middle ones, the upper).
inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
