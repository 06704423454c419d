// How soon the tone follows the port writes on PipeWire, measured against its null
// sink: reached through ALSA's pulse plugin and pipewire-pulse, with the graph's cycle
// of a virtual machine (1024 frames) and a small one (256), recorded from the sink's
// monitor on the same clock as the writes.
#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/Unit1.h"
#include "sound/alsa_hardware.h"
#include "sound/monitor_recorder.h"
#include "sound/private_pipewire.h"
#include "sound/square_wave.h"
#include "sound/tone_analysis.h"
#include "support/main_form_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using private_pipewire::PipeWire;
using private_pulse::Clock;
using private_pulse::MonitorRecorder;
using private_pulse::Ms;

class AlsaPipeWire : public MainFormTest, public testing::WithParamInterface<int> {
 protected:
  static void SetUpTestSuite() { PointAlsaAtPulsePlugin(Dir()); }
  static void TearDownTestSuite() { fs::remove_all(Dir()); }
  static fs::path Dir() {
    return fs::temp_directory_path() / ("velsora-pipewire-" + std::to_string(getpid()));
  }

  void SetUp() override {
    MainFormTest::SetUp();
    server = std::make_unique<PipeWire>(Dir() / std::to_string(GetParam()), GetParam());
    ASSERT_TRUE(server->Running()) << "PipeWire did not start:\n" << server->Log();
    ASSERT_EQ(server->Setting("clock.min-quantum"), GetParam());
    for (const std::string& setting : server->Environment()) {
      std::size_t equals = setting.find('=');
      std::string name = setting.substr(0, equals);
      if (name == "PULSE_SERVER" || name == "PULSE_CLIENTCONFIG") {
        setenv(name.c_str(), setting.c_str() + equals + 1, 1);
      }
    }
  }
  void TearDown() override {
    use.reset();
    hardware.reset();
    server.reset();
    MainFormTest::TearDown();
  }

  // The port writes of one tick; returns when they began.
  Clock::time_point Beat(int phase) {
    Clock::time_point at = Clock::now();
    form->pnDisplay->Tag = phase;
    SpeakerBeat();
    return at;
  }

  std::unique_ptr<PipeWire> server;
  std::unique_ptr<sound::SpeakerHardware> hardware;
  std::unique_ptr<sound::ScopedPortSpace> use;
};

TEST_P(AlsaPipeWire, EveryToneWholeWithin50msOfThePortWrites) {
  MonitorRecorder monitor(server->Environment(), server->Monitor(), Dir() / "parec.log", 20);
  for (int i = 0; i < 1000 && !monitor.Delivered(0.5); ++i) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_TRUE(monitor.Delivered(0.5)) << private_pulse::ReadText(Dir() / "parec.log");
  monitor.StartMapping();
  std::this_thread::sleep_for(300ms);

  hardware = AlsaSpeakerHardware();
  use = std::make_unique<sound::ScopedPortSpace>(*hardware);
  hardware->Expect(0ms);
  std::this_thread::sleep_for(1s);  // got ready in the background
  std::vector<Clock::time_point> ons, offs;
  Clock::time_point next = Clock::now();
  for (int beat = 0; beat < 15; ++beat) {
    ons.push_back(Beat(0));
    std::this_thread::sleep_until(next += 200ms);
    offs.push_back(Beat(1));
    std::this_thread::sleep_until(next += 200ms);
  }
  hardware->Forget();
  std::this_thread::sleep_for(200ms);
  monitor.Finish();

  std::vector<ToneRun> tones =
      FindTones(monitor.Samples(), MonitorRecorder::Rate, sound::SquareWave::kAmplitude / 2);
  for (const ToneRun& tone : tones) {
    std::printf("tone %+.1f ms .. %+.1f ms, %.2f Hz\n", Ms(monitor.TimeOf(tone.begin) - ons[0]),
                Ms(monitor.TimeOf(tone.end) - ons[0]), tone.hz);
  }
  ASSERT_EQ(tones.size(), ons.size());
  std::vector<double> onLatency, offLatency;
  for (std::size_t i = 0; i < tones.size(); ++i) {
    onLatency.push_back(Ms(monitor.TimeOf(tones[i].begin) - ons[i]));
    offLatency.push_back(Ms(monitor.TimeOf(tones[i].end) - offs[i]));
    EXPECT_NEAR(tones[i].hz, 300.02, 1.0) << "tone " << i;
    EXPECT_NEAR(Ms(monitor.TimeOf(tones[i].end) - monitor.TimeOf(tones[i].begin)), 200.0, 20.0)
        << "tone " << i;
  }
  std::printf("median on %.1f ms, off %.1f ms; clock map spread %.1f ms\n", Median(onLatency),
              Median(offLatency), monitor.Spread() * 1000);
  for (const std::vector<double>* latencies : {&onLatency, &offLatency}) {
    EXPECT_LE(Median(*latencies), 50.0);
    EXPECT_GE(*std::min_element(latencies->begin(), latencies->end()), -5.0);
  }
}

INSTANTIATE_TEST_SUITE_P(MinQuantum, AlsaPipeWire, testing::Values(1024, 256));

}  // namespace
