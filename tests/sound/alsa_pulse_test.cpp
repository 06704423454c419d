// How soon the tone follows the port writes, measured against a sink that runs in real
// time: a private PulseAudio daemon's null sink, reached through ALSA's pulse plugin as
// the default device, recorded from its monitor on the same clock as the writes.
#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/Unit1.h"
#include "sound/alsa_hardware.h"
#include "sound/alsa_tone_output.h"
#include "sound/monitor_recorder.h"
#include "sound/pcm_device.h"
#include "sound/private_pulse.h"
#include "sound/speaker_hardware.h"
#include "sound/square_wave.h"
#include "sound/tone_analysis.h"
#include "support/main_form_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using private_pulse::Clock;
using private_pulse::Daemon;
using private_pulse::MonitorRecorder;
using private_pulse::Ms;

class AlsaPulse : public MainFormTest {
 protected:
  static void SetUpTestSuite() { PointAlsaAtPulsePlugin(Dir()); }
  static void TearDownTestSuite() { fs::remove_all(Dir()); }
  static fs::path Dir() {
    return fs::temp_directory_path() / ("velsora-pulse-" + std::to_string(getpid()));
  }

  void SetUp() override {
    MainFormTest::SetUp();
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    daemon = std::make_unique<Daemon>(Dir() / test->name());
    ASSERT_TRUE(daemon->Running()) << "pulseaudio did not start:\n" << daemon->Log();
    for (const std::string& setting : daemon->Environment()) {
      std::size_t equals = setting.find('=');
      std::string name = setting.substr(0, equals);
      if (name == "PULSE_SERVER" || name == "PULSE_CLIENTCONFIG")
        setenv(name.c_str(), setting.c_str() + equals + 1, 1);
    }
  }
  void TearDown() override {
    hardware.reset();
    daemon.reset();
    MainFormTest::TearDown();
  }

  void StartHardware() {
    hardware = AlsaSpeakerHardware();
    use = std::make_unique<sound::ScopedPortSpace>(*hardware);
  }
  // The port writes of one tick; returns when they began.
  Clock::time_point Beat(int phase) {
    Clock::time_point at = Clock::now();
    form->pnDisplay->Tag = phase;
    SpeakerBeat();
    return at;
  }

  std::unique_ptr<Daemon> daemon;
  std::unique_ptr<sound::SpeakerHardware> hardware;
  std::unique_ptr<sound::ScopedPortSpace> use;
};

TEST_F(AlsaPulse, ToneStartsAndStopsWithin50msOfThePortWrites) {
  MonitorRecorder monitor(*daemon, Dir() / "parec.log");
  for (int i = 0; i < 1000 && !monitor.Delivered(0.5); ++i)
    std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(monitor.Delivered(0.5)) << private_pulse::ReadText(Dir() / "parec.log");
  monitor.StartMapping();
  std::this_thread::sleep_for(300ms);

  StartHardware();
  std::vector<Clock::time_point> ons, offs;
  for (int beat = 0; beat < 10; ++beat) {
    ons.push_back(Beat(0));
    std::this_thread::sleep_for(200ms);
    offs.push_back(Beat(1));
    std::this_thread::sleep_for(200ms);
  }
  hardware.reset();
  monitor.Finish();

  std::vector<ToneRun> tones =
      FindTones(monitor.Samples(), MonitorRecorder::Rate, sound::SquareWave::kAmplitude / 2);
  ASSERT_EQ(tones.size(), ons.size());
  std::vector<double> onLatency, offLatency;
  for (std::size_t i = 0; i < tones.size(); ++i) {
    onLatency.push_back(Ms(monitor.TimeOf(tones[i].begin) - ons[i]));
    offLatency.push_back(Ms(monitor.TimeOf(tones[i].end) - offs[i]));
    EXPECT_NEAR(tones[i].hz, 300.02, 1.0) << "tone " << i;
  }
  for (std::size_t i = 0; i < tones.size(); ++i)
    std::printf("tone %zu: on %+.1f ms, off %+.1f ms, %.2f Hz\n", i, onLatency[i], offLatency[i],
                tones[i].hz);
  std::printf("median on %.1f ms, off %.1f ms; clock map spread %.1f ms\n", Median(onLatency),
              Median(offLatency), monitor.Spread() * 1000);

  // The map is only as good as the delivery was steady.
  EXPECT_LT(monitor.Spread(), 0.005);
  // The sink hands samples to its monitor up to one fragment before it plays them, so
  // the measured figures may be short by that much.
  constexpr double RenderAheadMs = 5.0;
  EXPECT_LE(Median(onLatency) + RenderAheadMs, 50.0);
  EXPECT_LE(Median(offLatency) + RenderAheadMs, 50.0);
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
  Beat(0);
  std::this_thread::sleep_for(100ms);
  daemon->Kill();
  std::this_thread::sleep_for(100ms);
  Beat(1);
  for (int beat = 0; beat < 3; ++beat) {  // no server: each tone fails to open
    Beat(0);
    std::this_thread::sleep_for(100ms);
    Beat(1);
    std::this_thread::sleep_for(100ms);
  }
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(said.starts_with("velsora: the alarm tone is silent for now: ")) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

  daemon = std::make_unique<Daemon>(Dir() / "ServerGoneMidToneIsSurvived");
  ASSERT_TRUE(daemon->Running()) << daemon->Log();
  MonitorRecorder monitor(*daemon, Dir() / "parec-again.log");
  for (int i = 0; i < 1000 && !monitor.Delivered(0.5); ++i)
    std::this_thread::sleep_for(10ms);
  Beat(0);
  std::this_thread::sleep_for(200ms);
  Beat(1);
  std::this_thread::sleep_for(100ms);
  monitor.Finish();
  std::vector<ToneRun> tones =
      FindTones(monitor.Samples(), MonitorRecorder::Rate, sound::SquareWave::kAmplitude / 2);
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_NEAR(tones[0].hz, 300.02, 1.0);
}

}  // namespace
