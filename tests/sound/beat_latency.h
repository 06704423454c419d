#pragma once
// The tone's latency behind the speaker routines' port writes, measured alike on every
// sound server: the speaker routines' writes go to the ports on the rhythm's beat, the
// server's null-sink monitor records what was played on the same clock, and each tone
// found in the recording is set against the writes that began and ended it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sound/alsa_hardware.h"
#include "sound/monitor_recorder.h"
#include "sound/rhythm.h"
#include "sound/speaker_writes.h"
#include "sound/square_wave.h"
#include "sound/tone_analysis.h"

namespace beat_latency {

using private_pulse::Clock;
using private_pulse::MonitorRecorder;
using private_pulse::Ms;
using namespace std::chrono_literals;

// The pulse plugin of this process reaches the server of that environment.
inline void UseServerOf(const std::vector<std::string>& environment) {
  for (const std::string& setting : environment) {
    const std::size_t equals = setting.find('=');
    const std::string name = setting.substr(0, equals);
    if (name == "PULSE_SERVER" || name == "PULSE_CLIENTCONFIG") {
      setenv(name.c_str(), setting.c_str() + equals + 1, 1);
    }
  }
}

// Waits until the monitor delivers steadily, then maps its samples to the clock; false
// when nothing came.
inline bool StartWhenDelivering(MonitorRecorder& monitor) {
  for (int i = 0; i < 1000 && !monitor.Delivered(0.5); ++i) {
    std::this_thread::sleep_for(10ms);
  }
  if (!monitor.Delivered(0.5)) {
    return false;
  }
  monitor.StartMapping();
  std::this_thread::sleep_for(300ms);
  return true;
}

// When each beat's port writes began: the tone's start and its end.
struct Beats {
  std::vector<Clock::time_point> ons;
  std::vector<Clock::time_point> offs;
};

// The tones recorded and, for as many beats as there are tones, each tone's start and
// end behind the writes of its beat, in milliseconds.
struct Recorded {
  std::vector<ToneRun> tones;
  std::vector<double> on;
  std::vector<double> off;
};

// The speaker routines' writes playing on ALSA's default device. A test's TearDown
// lets go of the hardware (ReleaseHardware) before the server it plays on.
class BeatTest : public testing::Test {
 protected:
  void StartHardware() { hardware = AlsaSpeakerHardware(); }
  void ReleaseHardware() { hardware.reset(); }

  // The port writes of one tick; returns when they began.
  Clock::time_point Beat(std::span<const PortWrite> writes) {
    const Clock::time_point at = Clock::now();
    Play(*hardware, writes);
    return at;
  }

  // `count` beats of a tick of tone and a tick of silence, on a steady clock.
  Beats PlayBeats(int count) {
    Beats beats;
    Clock::time_point next = Clock::now();
    for (int beat = 0; beat < count; ++beat) {
      beats.ons.push_back(Beat(kToneOnWrites));
      std::this_thread::sleep_until(next += sound::kTick);
      beats.offs.push_back(Beat(kToneOffWrites));
      std::this_thread::sleep_until(next += sound::kTick);
    }
    return beats;
  }

  // The tones of the finished recording set against their beats, each checked for the
  // alarm's pitch and printed.
  static Recorded Measure(const MonitorRecorder& monitor, const Beats& beats) {
    Recorded recorded;
    recorded.tones =
        FindTones(monitor.Samples(), MonitorRecorder::Rate, sound::SquareWave::kAmplitude / 2);
    for (std::size_t i = 0; i < recorded.tones.size() && i < beats.ons.size(); ++i) {
      const ToneRun& tone = recorded.tones[i];
      recorded.on.push_back(Ms(monitor.TimeOf(tone.begin) - beats.ons[i]));
      recorded.off.push_back(Ms(monitor.TimeOf(tone.end) - beats.offs[i]));
      EXPECT_NEAR(tone.hz, 300.02, 1.0) << "tone " << i;
      std::printf("tone %zu: on %+.1f ms, off %+.1f ms, %.2f Hz\n", i, recorded.on[i],
                  recorded.off[i], tone.hz);
    }
    if (!recorded.on.empty()) {
      std::printf("median on %.1f ms, off %.1f ms; clock map spread %.1f ms\n", Median(recorded.on),
                  Median(recorded.off), monitor.Spread() * 1000);
    }
    return recorded;
  }

  std::unique_ptr<sound::SpeakerHardware> hardware;
};

}  // namespace beat_latency
