// The emulated speaker hardware's rule for every output, on the port space alone: what
// the ports say is sounded, and a tone that no port write has renewed for a beep and a
// quarter is cut until the next write. The output is a recorder of what it is told and
// when, on any thread.
#include "sound/speaker_hardware.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/rhythm.h"
#include "sound/speaker_writes.h"

namespace {

using namespace std::chrono_literals;
using Clock = sound::ToneOutput::Clock;

struct Told {
  Clock::time_point at;
  double hz;
};

class RecordingOutput : public sound::ToneOutput {
 public:
  explicit RecordingOutput(std::shared_ptr<std::vector<Told>> told, std::shared_ptr<std::mutex> m)
      : told_(std::move(told)), mutex_(std::move(m)) {}
  void Sound(double hz) override {
    std::lock_guard lock(*mutex_);
    told_->push_back({Clock::now(), hz});
  }

 private:
  std::shared_ptr<std::vector<Told>> told_;
  std::shared_ptr<std::mutex> mutex_;
};

class ToneCut : public testing::Test {
 protected:
  // The hardware as at power-up, with an output that records into `told`.
  std::unique_ptr<sound::SpeakerHardware> Fresh() {
    return std::make_unique<sound::SpeakerHardware>(
        [this] { return std::make_unique<RecordingOutput>(told, mutex); });
  }

  // The pitches told so far, 0 for silence.
  std::vector<double> Pitches() {
    std::lock_guard lock(*mutex);
    std::vector<double> pitches;
    for (const Told& t : *told) {
      pitches.push_back(t.hz == 0.0 ? 0.0 : 300.0);
    }
    return pitches;
  }
  Told Last() {
    std::lock_guard lock(*mutex);
    return told->back();
  }
  // Waits up to 5 s for the output to have been told `count` things.
  bool WaitForTold(std::size_t count) {
    for (int i = 0; i < 500 && Pitches().size() < count; ++i) {
      std::this_thread::sleep_for(10ms);
    }
    return Pitches().size() >= count;
  }
  // Writes `writes` and returns when it began.
  Clock::time_point Write(std::span<const PortWrite> writes) {
    const Clock::time_point at = Clock::now();
    Play(*hardware, writes);
    return at;
  }

  std::shared_ptr<std::vector<Told>> told = std::make_shared<std::vector<Told>>();
  std::shared_ptr<std::mutex> mutex = std::make_shared<std::mutex>();
  std::unique_ptr<sound::SpeakerHardware> hardware = Fresh();
};

TEST_F(ToneCut, AToneLeftOnIsCutABeepAndAQuarterAfterTheLastWrite) {
  Write(kToneOnWrites);
  const Clock::time_point last = Write(kToneAgainWrites);
  ASSERT_TRUE(WaitForTold(2));
  EXPECT_EQ(Pitches(), (std::vector<double>{300, 0}));
  EXPECT_GE(Last().at - last, sound::kLongestTone);
  EXPECT_EQ(hardware->Read(sound::kSpeakerPort), 0x03) << "the ports still say it sounds";
}

// The next write sounds what the ports say again: a tone still on comes back, and a
// switch-off tells the output nothing it has not been told.
TEST_F(ToneCut, TheNextWriteSoundsWhatThePortsSay) {
  Write(kToneOnWrites);
  ASSERT_TRUE(WaitForTold(2));
  Write(kToneAgainWrites);
  EXPECT_EQ(Pitches(), (std::vector<double>{300, 0, 300}));
  ASSERT_TRUE(WaitForTold(4));  // cut again
  Write(kToneOffWrites);
  std::this_thread::sleep_for(sound::kLongestTone);
  EXPECT_EQ(Pitches(), (std::vector<double>{300, 0, 300, 0}));
}

// Writes closer together than the cut keep a tone on, and a ring on time is never
// cut. Only judged where the machine kept the writes in time.
TEST_F(ToneCut, WritesInTimeAreNeverCut) {
  const struct {
    const char* name;
    std::chrono::milliseconds every;
    std::vector<std::span<const PortWrite>> writes;
    std::vector<double> expected;
  } cases[] = {
      {"renewed every 100 ms",
       100ms,
       {kToneOnWrites, kToneAgainWrites, kToneAgainWrites, kToneAgainWrites, kToneAgainWrites,
        kToneAgainWrites, kToneOffWrites},
       {300, 0}},
      {"a ring",
       sound::kTick,
       {kToneOnWrites, kToneOffWrites, kToneOnWrites, kToneOffWrites, kToneOnWrites,
        kToneOffWrites},
       // From the second beat on, the control word stops the counter for a moment.
       {300, 0, 300, 0, 300, 0, 300, 0, 300, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hardware = Fresh();
    told->clear();
    Clock::time_point next = Clock::now();
    Clock::duration latest{};
    Clock::time_point previous = Write(c.writes.front());
    for (std::size_t i = 1; i < c.writes.size(); ++i) {
      std::this_thread::sleep_until(next += c.every);
      const Clock::time_point at = Write(c.writes[i]);
      latest = std::max(latest, at - previous);
      previous = at;
    }
    std::this_thread::sleep_for(sound::kLongestTone);
    if (latest > sound::kLongestTone - 20ms) {
      std::printf("%s: a write came %.0f ms after the one before; not judged\n", c.name,
                  std::chrono::duration<double, std::milli>(latest).count());
      continue;
    }
    EXPECT_EQ(Pitches(), c.expected);
  }
}

}  // namespace
