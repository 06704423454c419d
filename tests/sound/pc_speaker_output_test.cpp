// The PC-speaker output against stand-ins for the device: a pipe, and files in a
// private input directory.
#include "sound/pc_speaker_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/input.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "sound/speaker_hardware.h"
#include "sound/speaker_writes.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Event {
  int type, code, value;
  bool operator==(const Event&) const = default;
};

void PrintTo(const Event& e, std::ostream* out) {
  *out << e.type << "/" << e.code << "/" << e.value;
}

constexpr Event Tone(int hz) {
  return {EV_SND, SND_TONE, hz};
}

// What a reader of the device would get: whole input_event records and nothing else.
std::vector<Event> EventsIn(const std::vector<char>& bytes) {
  EXPECT_EQ(bytes.size() % sizeof(input_event), 0u);
  std::vector<Event> events;
  for (std::size_t at = 0; at + sizeof(input_event) <= bytes.size(); at += sizeof(input_event)) {
    input_event e;
    std::memcpy(&e, bytes.data() + at, sizeof e);
    events.push_back({e.type, e.code, e.value});
  }
  return events;
}

std::vector<char> Drain(int fd) {
  std::vector<char> bytes;
  char buffer[1024];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    bytes.insert(bytes.end(), buffer, buffer + n);
  return bytes;
}

TEST(PcSpeakerOutput, WritesOneToneEventPerChange) {
  int fds[2];
  ASSERT_EQ(pipe2(fds, O_NONBLOCK), 0);
  {
    sound::PcSpeakerOutput output(fds[1]);
    output.Sound(300.02);
    output.Sound(1000.5);  // rounds half away from zero
    output.Sound(18.2);
    output.Sound(0.0);
  }
  EXPECT_EQ(EventsIn(Drain(fds[0])),
            (std::vector<Event>{Tone(300), Tone(1001), Tone(18), Tone(0)}));
  close(fds[0]);
}

// A private input directory: event files that are not speakers, and the by-path link.
class InputDirectory : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("velsora-input-" + std::to_string(getpid()));
    fs::create_directories(dir / "by-path");
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path Touch(const fs::path& path) {
    std::ofstream{path};
    return path;
  }
  std::vector<Event> EventsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return EventsIn(std::vector<char>(std::istreambuf_iterator<char>(in), {}));
  }
  fs::path dir;
};

TEST_F(InputDirectory, NoSpeakerMeansNoOutput) {
  Touch(dir / "event0");  // answers no name: not a speaker
  Touch(dir / "by-path" / "platform-i8042-serio-0-event-kbd");
  EXPECT_EQ(sound::OpenPcSpeaker(dir.string()), nullptr);
  EXPECT_EQ(sound::OpenPcSpeaker((dir / "missing").string()), nullptr);
}

TEST_F(InputDirectory, ByPathSpeakerIsUsed) {
  Touch(dir / "event0");
  fs::path speaker = Touch(dir / "by-path" / "platform-pcspkr-event-spkr");
  std::unique_ptr<sound::ToneOutput> output = sound::OpenPcSpeaker(dir.string());
  ASSERT_NE(output, nullptr);
  output->Sound(300.02);
  output.reset();
  EXPECT_EQ(EventsOf(speaker), (std::vector<Event>{Tone(300)}));
  EXPECT_TRUE(EventsOf(dir / "event0").empty());
}

// The emulated hardware with the PC-speaker output on a pipe, counting how often an
// output was asked for, played the speaker routines' writes.
class SpeakerThroughHardware : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe2(fds, O_NONBLOCK), 0);
    hardware = std::make_unique<sound::SpeakerHardware>([this] {
      ++chosen;
      return std::make_unique<sound::PcSpeakerOutput>(fds[1]);
    });
  }
  void TearDown() override {
    hardware.reset();
    close(fds[0]);
  }
  std::vector<Event> Written() { return EventsIn(Drain(fds[0])); }

  int fds[2] = {-1, -1};
  int chosen = 0;
  std::unique_ptr<sound::SpeakerHardware> hardware;
};

// The alarm's rhythm through the emulated hardware. From the second beat on, the
// control word briefly stops the counter that the gate has just let sound again, as on
// the real timer; the kernel hears that as off and on again.
TEST_F(SpeakerThroughHardware, AlarmRhythm) {
  Play(*hardware, kToneOffWrites);  // silent already: nothing to say, no output chosen
  EXPECT_EQ(chosen, 0);
  Play(*hardware, kToneOnWrites);
  Play(*hardware, kToneAgainWrites);  // sounding already
  Play(*hardware, kToneOffWrites);
  Play(*hardware, kToneOnWrites);
  Play(*hardware, kToneOffWrites);
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(Written(),
            (std::vector<Event>{Tone(300), Tone(0), Tone(300), Tone(0), Tone(300), Tone(0)}));
}

TEST_F(SpeakerThroughHardware, SilencingSwitchesOffOnlyASoundingTone) {
  Play(*hardware, kToneOnWrites);
  hardware->Silence();
  Play(*hardware, kToneOffWrites);
  Play(*hardware, kToneOnWrites);  // the output is gone for good
  hardware->Silence();
  EXPECT_EQ(Written(), (std::vector<Event>{Tone(300), Tone(0)}));
  EXPECT_EQ(hardware->Read(sound::kSpeakerPort), 0x03);  // the ports go on as before
  EXPECT_EQ(chosen, 1);
}

TEST_F(SpeakerThroughHardware, SilentSpeakerAtTheEndWritesNothingMore) {
  Play(*hardware, kToneOnWrites);
  Play(*hardware, kToneOffWrites);
  hardware.reset();
  EXPECT_EQ(Written(), (std::vector<Event>{Tone(300), Tone(0)}));
}

// A tone whose ring has stopped writing (the window's thread held) is cut after a beep
// and a quarter, on the speaker as on every output, and the ports still say it sounds.
TEST_F(SpeakerThroughHardware, ToneLeftOnIsCut) {
  Play(*hardware, kToneOnWrites);
  std::vector<Event> written;
  for (int i = 0; i < 500 && written.size() < 2; ++i) {
    std::this_thread::sleep_for(10ms);
    for (const Event& event : Written()) {
      written.push_back(event);
    }
  }
  EXPECT_EQ(written, (std::vector<Event>{Tone(300), Tone(0)}));
  EXPECT_EQ(hardware->Read(sound::kSpeakerPort), 0x03);
}

// The program's own machine: silenced before any tone, it never picks an output, so
// it opens no device and says nothing.
TEST(ProgramsSpeaker, SilenceAtExitBeforeAnyTone) {
  sound::SilenceAtExit();
  testing::internal::CaptureStderr();
  Play(sound::Ports(), kToneOnWrites);
  EXPECT_EQ(sound::Ports().Read(sound::kSpeakerPort), 0x03);
  Play(sound::Ports(), kToneOffWrites);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
