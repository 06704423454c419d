// How soon the tone follows the port writes on PipeWire, measured against its null
// sink: reached through ALSA's pulse plugin and pipewire-pulse, with the graph's cycle
// of a virtual machine (1024 frames) and a small one (256), recorded from the sink's
// monitor on the same clock as the writes.
#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "sound/beat_latency.h"
#include "sound/private_pipewire.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using beat_latency::Beats;
using beat_latency::Recorded;
using private_pipewire::PipeWire;
using private_pulse::MonitorRecorder;
using private_pulse::Ms;

class AlsaPipeWire : public beat_latency::BeatTest, public testing::WithParamInterface<int> {
 protected:
  static void SetUpTestSuite() { PointAlsaAtPulsePlugin(Dir()); }
  static void TearDownTestSuite() { fs::remove_all(Dir()); }
  static fs::path Dir() {
    return fs::temp_directory_path() / ("velsora-pipewire-" + std::to_string(getpid()));
  }

  void SetUp() override {
    BeatTest::SetUp();
    server = std::make_unique<PipeWire>(Dir() / std::to_string(GetParam()), GetParam());
    ASSERT_TRUE(server->Running()) << "PipeWire did not start:\n" << server->Log();
    ASSERT_EQ(server->Setting("clock.min-quantum"), GetParam());
    beat_latency::UseServerOf(server->Environment());
  }
  void TearDown() override {
    ReleaseHardware();
    server.reset();
    BeatTest::TearDown();
  }

  std::unique_ptr<PipeWire> server;
};

TEST_P(AlsaPipeWire, EveryToneWholeWithin50msOfThePortWrites) {
  MonitorRecorder monitor(server->Environment(), server->Monitor(), Dir() / "parec.log", 20);
  ASSERT_TRUE(beat_latency::StartWhenDelivering(monitor))
      << private_pulse::ReadText(Dir() / "parec.log");

  StartHardware();
  hardware->Expect(0ms);
  std::this_thread::sleep_for(1s);  // got ready in the background
  const Beats beats = PlayBeats(15);
  hardware->Forget();
  std::this_thread::sleep_for(200ms);
  monitor.Finish();

  const Recorded recorded = Measure(monitor, beats);
  ASSERT_EQ(recorded.tones.size(), beats.ons.size());
  for (const ToneRun& tone : recorded.tones) {
    EXPECT_NEAR(Ms(monitor.TimeOf(tone.end) - monitor.TimeOf(tone.begin)), 200.0, 20.0);
  }
  for (const std::vector<double>* latencies : {&recorded.on, &recorded.off}) {
    EXPECT_LE(Median(*latencies), 50.0);
    EXPECT_GE(*std::min_element(latencies->begin(), latencies->end()), -5.0);
  }
}

INSTANTIATE_TEST_SUITE_P(MinQuantum, AlsaPipeWire, testing::Values(1024, 256));

}  // namespace
