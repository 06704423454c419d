// The ALSA output on a real ALSA device: the `file` plugin over `null`, configured
// privately, so the samples the program plays can be read back. The plugin never
// blocks, so these also show that the output paces itself by the clock.
#include <alsa/asoundlib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "sound/alsa_hardware.h"
#include "sound/alsa_tone_output.h"
#include "sound/pcm_device.h"
#include "sound/ports.h"
#include "sound/rhythm.h"
#include "sound/speaker_hardware.h"
#include "sound/speaker_writes.h"
#include "sound/square_wave.h"
#include "sound/tone_analysis.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double Rate = sound::PcmDevice::kRate;
constexpr int A = sound::SquareWave::kAmplitude;

fs::path Dir() {
  return fs::temp_directory_path() / ("velsora-alsa-" + std::to_string(getpid()));
}
fs::path OutFile() {
  return Dir() / "out.raw";
}

double CpuSeconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// Whether this process holds the output file open.
bool FileOpen() {
  for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    if (fs::read_symlink(fd.path(), ec) == OutFile())
      return true;
  }
  return false;
}

class AlsaFileOutput : public testing::Test {
 protected:
  // Before the first use of ALSA in this process: its configuration is read once.
  static void SetUpTestSuite() {
    fs::create_directories(Dir());
    std::ofstream(Dir() / "asound.conf")
        << "pcm.!default { type file; slave.pcm { type null }; file \"" << OutFile().string()
        << "\"; format \"raw\" }\n";
    setenv("ALSA_CONFIG_PATH", (Dir() / "asound.conf").c_str(), 1);
    snd_config_update_free_global();
  }
  static void TearDownTestSuite() { fs::remove_all(Dir()); }

  void SetUp() override {
    fs::remove(OutFile());
    hardware = AlsaSpeakerHardware();
  }
  void TearDown() override { hardware.reset(); }

  // The speaker routines' writes of a tick: the tone on in phase 0, off otherwise.
  void Beat(int phase) {
    if (phase == 0) {
      Play(*hardware, kToneOnWrites);
    } else {
      Play(*hardware, kToneOffWrites);
    }
  }
  std::vector<std::int16_t> Played() {
    std::ifstream in(OutFile(), std::ios::binary);
    std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
    std::vector<std::int16_t> samples(bytes.size() / 2);
    if (!samples.empty()) {
      std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    }
    return samples;
  }

  std::unique_ptr<sound::SpeakerHardware> hardware;
};

TEST_F(AlsaFileOutput, AlarmRhythmIsA300HzSquareWaveAndSilence) {
  // When each tick's port writes began: on, off, on, off.
  std::vector<Clock::time_point> at;
  for (int phase : {0, 1, 0}) {
    at.push_back(Clock::now());
    Beat(phase);
    std::this_thread::sleep_for(200ms);
  }
  at.push_back(Clock::now());
  Beat(1);
  std::this_thread::sleep_for(100ms);
  hardware.reset();  // closes the device, so the file is complete
  auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
  double elapsed = seconds(Clock::now() - at[0]);

  std::vector<std::int16_t> samples = Played();
  EXPECT_TRUE(std::all_of(samples.begin(), samples.end(),
                          [](int s) { return s == A || s == -A || s == 0; }));
  // Paced by the clock: as much sound as time went by and at most a tick queued ahead
  // of it, not a burst.
  EXPECT_GT(samples.size() / Rate, elapsed - 0.05);
  EXPECT_LT(samples.size() / Rate, elapsed + 0.3);
  std::vector<ToneRun> tones = FindTones(samples, Rate, 1);
  ASSERT_EQ(tones.size(), 2u);
  // Only a short lead of silence is queued before the first tone.
  EXPECT_GT(tones[0].begin, 0u);
  EXPECT_LT(tones[0].begin / Rate, 0.05);
  // Tone, silence, tone, each as long as the ticks between its port writes.
  std::size_t edges[] = {tones[0].begin, tones[0].end, tones[1].begin, tones[1].end};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR((edges[i + 1] - edges[i]) / Rate, seconds(at[i + 1] - at[i]), 0.02) << i;
  }
  for (const ToneRun& tone : tones)
    EXPECT_NEAR(tone.hz, 300.02, 1.0);
}

// The output may look while a speaker routine is half-way through switching the tone
// on: the port opened the gate, the control word stopped the timer, and the count is not
// loaded yet. Here the routine pauses there; the tone must still sound, from when the
// count is loaded and for its tick, as in a ring where this look comes by chance.
TEST_F(AlsaFileOutput, ToneSeenHalfWayThroughItsSwitchingOnSounds) {
  hardware->Expect(0ms);
  Clock::time_point first = Clock::now();
  Beat(0);
  std::this_thread::sleep_for(200ms);
  Beat(1);
  std::this_thread::sleep_for(200ms);
  Play(*hardware, std::span(kToneOnWrites).first(2));
  std::this_thread::sleep_for(30ms);
  Clock::time_point second = Clock::now();
  Play(*hardware, std::span(kToneOnWrites).last(2));
  std::this_thread::sleep_for(170ms);
  Beat(1);
  std::this_thread::sleep_for(300ms);
  hardware.reset();

  std::vector<ToneRun> tones = FindTones(Played(), Rate, 1);
  ASSERT_EQ(tones.size(), 2u);
  double apart = std::chrono::duration<double>(second - first).count();
  EXPECT_NEAR((tones[1].begin - tones[0].begin) / Rate, apart, 0.02);
  EXPECT_NEAR((tones[1].end - tones[1].begin) / Rate, 0.2, 0.02);
  EXPECT_NEAR(tones[1].hz, 300.02, 1.0);
}

// A ring whose ticks stop with the tone on (the window's thread held): one beep is
// heard, then silence until the next write, however long the ports say "on".
TEST_F(AlsaFileOutput, ToneLeftOnIsOneBeep) {
  hardware->Expect(0ms);
  Beat(0);
  std::this_thread::sleep_for(1s);
  Beat(1);
  std::this_thread::sleep_for(100ms);
  hardware.reset();
  std::vector<ToneRun> tones = FindTones(Played(), Rate, 1);
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_NEAR((tones[0].end - tones[0].begin) / Rate,
              std::chrono::duration<double>(sound::kBeep).count(), 0.02);
}

TEST_F(AlsaFileOutput, ClosesAfterTwoSecondsOfSilenceAndSleeps) {
  Beat(0);
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(FileOpen());
  Beat(1);
  Clock::time_point silent = Clock::now();
  while (FileOpen() && Clock::now() - silent < 4s)
    std::this_thread::sleep_for(10ms);
  // Two seconds of silence, counted once the output looks again after the tone-off,
  // which it does not wait for: a tick's silence was queued with the tone.
  double closedAfter = std::chrono::duration<double>(Clock::now() - silent).count();
  EXPECT_GE(closedAfter, 1.9);
  EXPECT_LE(closedAfter, 2.5);

  double cpu = CpuSeconds();
  std::this_thread::sleep_for(500ms);
  EXPECT_LT(CpuSeconds() - cpu, 0.01) << "busy while the device is closed";

  Beat(0);  // the next tone opens it again
  std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(FileOpen());
  cpu = CpuSeconds();
  std::this_thread::sleep_for(1s);
  EXPECT_LT(CpuSeconds() - cpu, 0.1) << "busy while playing to a device that never blocks";
  hardware.reset();
  // The device was opened anew, so the file holds the second tone alone.
  std::vector<ToneRun> tones = FindTones(Played(), Rate, 1);
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_LT(tones[0].begin / Rate, 0.05);  // only a short lead before the first tone
  EXPECT_NEAR(tones[0].hz, 300.02, 1.0);
}

}  // namespace

// An expected tone gets the device ready shortly before it, with nothing played, and
// Forget lets it go at once; before that nothing is open.
TEST_F(AlsaFileOutput, ReadyShortlyBeforeAnExpectedToneAndLetGoByForget) {
  Clock::time_point expected = Clock::now() + sound::AlsaToneOutput::kReadyAhead + 600ms;
  hardware->Expect(std::chrono::duration_cast<std::chrono::milliseconds>(expected - Clock::now()));
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(FileOpen()) << "opened long before the tone";
  while (!FileOpen() && Clock::now() < expected) {
    std::this_thread::sleep_for(10ms);
  }
  double ahead = std::chrono::duration<double>(expected - Clock::now()).count();
  EXPECT_NEAR(ahead, std::chrono::duration<double>(sound::AlsaToneOutput::kReadyAhead).count(),
              0.2);
  std::this_thread::sleep_for(200ms);
  EXPECT_TRUE(FileOpen());
  EXPECT_TRUE(Played().empty()) << "played before the tone";
  hardware->Forget();
  for (int i = 0; i < 50 && FileOpen(); ++i) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_FALSE(FileOpen());
}
