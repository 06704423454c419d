// How soon the tone follows the port writes, measured against a sink that runs in real
// time: a private PulseAudio daemon's null sink, reached through ALSA's pulse plugin as
// the default device, recorded from its monitor on the same clock as the writes.
#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "sound/beat_latency.h"
#include "sound/private_pulse.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using beat_latency::Beats;
using beat_latency::Recorded;
using private_pulse::Daemon;
using private_pulse::MonitorRecorder;

class AlsaPulse : public beat_latency::BeatTest {
 protected:
  static void SetUpTestSuite() { PointAlsaAtPulsePlugin(Dir()); }
  static void TearDownTestSuite() { fs::remove_all(Dir()); }
  static fs::path Dir() {
    return fs::temp_directory_path() / ("velsora-pulse-" + std::to_string(getpid()));
  }

  void SetUp() override {
    BeatTest::SetUp();
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    daemon = std::make_unique<Daemon>(Dir() / test->name());
    ASSERT_TRUE(daemon->Running()) << "pulseaudio did not start:\n" << daemon->Log();
    beat_latency::UseServerOf(daemon->Environment());
  }
  void TearDown() override {
    ReleaseHardware();
    daemon.reset();
    BeatTest::TearDown();
  }

  std::unique_ptr<Daemon> daemon;
};

TEST_F(AlsaPulse, ToneStartsAndStopsWithin50msOfThePortWrites) {
  MonitorRecorder monitor(*daemon, Dir() / "parec.log");
  ASSERT_TRUE(beat_latency::StartWhenDelivering(monitor))
      << private_pulse::ReadText(Dir() / "parec.log");

  StartHardware();
  const Beats beats = PlayBeats(10);
  ReleaseHardware();
  monitor.Finish();

  const Recorded recorded = Measure(monitor, beats);
  ASSERT_EQ(recorded.tones.size(), beats.ons.size());
  const std::vector<double>& onLatency = recorded.on;
  const std::vector<double>& offLatency = recorded.off;

  // The map is only as good as the delivery was steady.
  EXPECT_LT(monitor.Spread(), 0.005);
  // The measured figures may be short by what the sink renders ahead.
  EXPECT_LE(Median(onLatency) + monitor.RenderAheadMs(), 50.0);
  EXPECT_LE(Median(offLatency) + monitor.RenderAheadMs(), 50.0);
  // One late beat on a busy machine is allowed for; sound before its write is not.
  for (const std::vector<double>* latencies : {&onLatency, &offLatency}) {
    EXPECT_LE(*std::max_element(latencies->begin(), latencies->end()), 70.0);
    EXPECT_GE(*std::min_element(latencies->begin(), latencies->end()), -5.0);
  }
}

// The device going away mid-tone (here its server) costs the tone, never the program:
// the output closes it, says so once, and tries again at each new tone until it
// opens.
TEST_F(AlsaPulse, ServerGoneMidToneIsSurvived) {
  StartHardware();
  testing::internal::CaptureStderr();
  Beat(kToneOnWrites);
  std::this_thread::sleep_for(100ms);
  daemon->Kill();
  std::this_thread::sleep_for(100ms);
  Beat(kToneOffWrites);
  for (int beat = 0; beat < 3; ++beat) {  // no server: each tone fails to open
    Beat(kToneOnWrites);
    std::this_thread::sleep_for(100ms);
    Beat(kToneOffWrites);
    std::this_thread::sleep_for(100ms);
  }
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(said.starts_with("velsora: the alarm tone is silent for now: ")) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

  daemon = std::make_unique<Daemon>(Dir() / "ServerGoneMidToneIsSurvived");
  ASSERT_TRUE(daemon->Running()) << daemon->Log();
  MonitorRecorder monitor(*daemon, Dir() / "parec-again.log");
  ASSERT_TRUE(beat_latency::StartWhenDelivering(monitor))
      << private_pulse::ReadText(Dir() / "parec-again.log");
  Beat(kToneOnWrites);
  std::this_thread::sleep_for(200ms);
  Beat(kToneOffWrites);
  std::this_thread::sleep_for(100ms);
  monitor.Finish();
  std::vector<ToneRun> tones =
      FindTones(monitor.Samples(), MonitorRecorder::Rate, sound::SquareWave::kAmplitude / 2);
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_NEAR(tones[0].hz, 300.02, 1.0);
}

}  // namespace
