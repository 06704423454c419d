#include "sound/alsa_tone_output.h"

#include <pthread.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sound/pcm_device.h"
#include "sound/rhythm.h"
#include "sound/square_wave.h"

namespace sound {

namespace {

using namespace std::chrono_literals;
using Clock = ToneOutput::Clock;

constexpr std::int64_t FramesOf(std::chrono::milliseconds time) {
  return time.count() * PcmDevice::kRate / 1000;
}

// One tick of the alarm's rhythm: what each change queues of its new state.
constexpr std::int64_t kTickFrames = FramesOf(kTick);
// Queued ahead of the ear at each change, and so the delay of every tone edge: over one
// cycle of a sound server (21.3 ms on PipeWire in a virtual machine), whose own start
// of the stream comes on top (up to about half a cycle more there), and no more, so that
// every edge stays within 50 ms of its port write on such a server.
constexpr std::int64_t kLeadFrames = FramesOf(25ms);
// When no change comes in time (a late tick), the state goes on by a little each time
// the queue is down to the low mark: the next edge is a little late, and no cycle of
// the server finds the queue empty.
constexpr std::int64_t kLowFrames = FramesOf(20ms);
constexpr std::int64_t kExtendFrames = FramesOf(16ms);
// Tone-ons closer together than this are one tone: the speaker routines switch it
// off and on again within one tick, and the next beep comes a whole tick later.
constexpr Clock::duration kSameTone = kTick / 2;
// The most written at once: a beep with its lead and its silence.
constexpr std::int64_t kLongestWrite = kLeadFrames + kTickFrames + kLeadFrames + kTickFrames;

// Silence outside a run after which the device is let go.
constexpr Clock::duration kClosingSilence = 2s;
// How soon a device that failed during a ring is tried again.
constexpr Clock::duration kRetryInterval = 250ms;
// How long the end of the program waits for the thread.
constexpr Clock::duration kExitWait = 500ms;

constexpr Clock::time_point kNever = Clock::time_point::max();

Clock::duration TimeOf(std::int64_t frames) {
  return std::chrono::nanoseconds(frames * 1'000'000'000LL / PcmDevice::kRate);
}

// A device behind a pipe whose reader went away must fail the write, not end the
// program: SIGPIPE is blocked on the thread that writes.
void BlockBrokenPipes() {
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

}  // namespace

// What the caller's thread wants, under the mutex; every change bumps the version.
struct AlsaToneOutput::Shared {
  struct Wanted {
    double hz = 0.0;                          // the pitch wanted, 0 for silence
    std::uint64_t ons = 0;                    // tones switched on so far
    std::optional<Clock::time_point> expect;  // a tone may come from then on
    std::uint64_t expectations = 0;           // Expect calls so far: a new run tries anew
    std::uint64_t forgettings = 0;            // Forget calls so far
    bool quit = false;
  };

  std::mutex mutex;
  std::condition_variable wake;
  Wanted wanted;
  std::uint64_t version = 0;
  bool finished = false;  // the thread has let go of the device and ended

  // Change returns whether the thread must look at once; a change that it may as well
  // see at its next wake does not wake it.
  template <typename Change>
  void Update(Change change) {
    bool wakeNow = false;
    {
      std::lock_guard lock(mutex);
      wakeNow = change(wanted);
      ++version;
    }
    if (wakeNow) {
      wake.notify_all();
    }
  }
};

// The tone's thread: owns the device and does everything that may block.
class AlsaToneOutput::Player {
 public:
  explicit Player(std::shared_ptr<Shared> shared)
      : shared_(std::move(shared)), samples_(kLongestWrite) {}

  void Run() {
    BlockBrokenPipes();
    std::uint64_t seen = 0;
    Clock::time_point due = kNever;
    for (;;) {
      Shared::Wanted wanted;
      {
        std::unique_lock lock(shared_->mutex);
        shared_->wake.wait_until(lock, due, [&] { return shared_->version != seen; });
        seen = shared_->version;
        wanted = shared_->wanted;
      }
      if (wanted.quit) {
        break;
      }
      due = Step(wanted);
    }
    device_.Close();
    {
      std::lock_guard lock(shared_->mutex);
      shared_->finished = true;
    }
    shared_->wake.notify_all();
  }

 private:
  // Acts on what is wanted; returns when it must look again if nothing changes.
  Clock::time_point Step(const Shared::Wanted& wanted) {
    if (wanted.expectations != expectations_) {
      expectations_ = wanted.expectations;
      reported_ = false;  // a new run tries again and says again what fails
      retryAt_ = Clock::time_point();
    }
    if (wanted.forgettings != forgettings_) {
      forgettings_ = wanted.forgettings;
      device_.Close();  // drops what is queued
    }
    Clock::time_point now = Clock::now();
    if (!device_.IsOpen()) {
      Clock::time_point readyAt =
          wanted.expect ? *wanted.expect - AlsaToneOutput::kReadyAhead : kNever;
      if (wanted.hz == 0.0 && now < readyAt) {
        return readyAt;
      }
      if (wanted.hz == 0.0 && !wanted.expect) {
        return kNever;
      }
      if (now < retryAt_) {
        return retryAt_;
      }
      std::string error;
      if (!device_.Open(error)) {
        return Fail(error);
      }
      playing_ = 0.0;
      silentSince_ = Clock::now();
    }
    if (!device_.Started()) {
      return StartOrIdle(wanted);
    }
    return Play(wanted);
  }

  // Open with nothing queued: the first tone goes out behind the lead (the server's
  // own start-up comes on top, and is not counted); silence outside a run lets the
  // device go after a while.
  Clock::time_point StartOrIdle(const Shared::Wanted& wanted) {
    if (wanted.hz == 0.0) {
      if (wanted.expect) {
        return kNever;
      }
      Clock::time_point closeAt = silentSince_ + kClosingSilence;
      if (Clock::now() >= closeAt) {
        device_.Close();
        return kNever;
      }
      return closeAt;
    }
    ons_ = wanted.ons;
    playing_ = wanted.hz;
    std::string error;
    if (!Beep(wanted, kLeadFrames, kTickFrames, error)) {
      return Recover(error);
    }
    return LowAt(device_.Queued());
  }

  // A tone, in one write with the lead before it (the first only) and, during a run,
  // with the tick of silence that the rhythm brings after it, so that the tone-off
  // needs no wake of its own. Outside a run a tone keeps on until it is switched off.
  bool Beep(const Shared::Wanted& wanted, std::int64_t lead, std::int64_t frames,
            std::string& error) {
    tailSilent_ = wanted.expect.has_value();
    lastOnAt_ = Clock::now();
    std::int64_t silence = tailSilent_ ? kTickFrames : 0;
    std::span<std::int16_t> all(samples_.data(), static_cast<std::size_t>(lead + frames + silence));
    wave_.SetPitch(0.0);
    wave_.Fill(all.first(static_cast<std::size_t>(lead)));
    wave_.SetPitch(playing_);
    wave_.Fill(all.subspan(static_cast<std::size_t>(lead), static_cast<std::size_t>(frames)));
    wave_.SetPitch(0.0);
    wave_.Fill(all.last(static_cast<std::size_t>(silence)));
    return Write(all, error);
  }

  // Playing: each tone is queued with its silence behind it, and a tone-off finds that
  // silence there; when no change comes in time, what is wanted goes on.
  Clock::time_point Play(const Shared::Wanted& wanted) {
    Clock::time_point now = Clock::now();
    std::int64_t queued = device_.Queued();
    // Half the lead's error is made good at each change, so that neither a late tick nor
    // the server's start-up makes one half much shorter or longer than a tick.
    std::int64_t frames = std::max(kTickFrames + (kLeadFrames - queued) / 2, kExtendFrames);
    // A tone-on is taken when the tone sounds: seen half-way through the speaker
    // routine's switching (the timer stopped, its count not yet loaded) the pitch reads
    // 0, and the routine's next write, microseconds later, wakes this thread again.
    const bool switchedOn = wanted.ons != ons_ && wanted.hz != 0.0;
    std::string error;
    bool written = true;
    if (switchedOn && now - lastOnAt_ < kSameTone) {
      ons_ = wanted.ons;  // the speaker routines' own switching within one tone-on
    } else if (switchedOn) {
      ons_ = wanted.ons;
      playing_ = wanted.hz;
      written = Beep(wanted, 0, frames, error);
    } else if (wanted.hz != playing_) {
      playing_ = wanted.hz;
      silentSince_ = now;
      if (!tailSilent_) {  // a tone that went on past its tick ends now
        tailSilent_ = true;
        written = Append(0.0, frames, error);
      }
    } else if (queued > kLowFrames) {
      return LowAt(queued);
    } else if (playing_ == 0.0 && now - silentSince_ >= kClosingSilence) {
      return Quieten(wanted);
    } else {
      tailSilent_ = playing_ == 0.0;
      written = Append(playing_, kExtendFrames, error);
    }
    if (!written) {
      return Recover(error);
    }
    return LowAt(device_.Queued());
  }

  // Long silence: outside a run the device goes; inside one it stays ready, empty.
  Clock::time_point Quieten(const Shared::Wanted& wanted) {
    std::string error;
    if (!wanted.expect) {
      device_.Close();
      return kNever;
    }
    if (!device_.Drop(error)) {
      return Fail(error);
    }
    return kNever;
  }

  // When the queue will be down to the low mark.
  Clock::time_point LowAt(std::int64_t queued) const {
    return Clock::now() + TimeOf(std::max<std::int64_t>(0, queued - kLowFrames));
  }

  bool Append(double hz, std::int64_t frames, std::string& error) {
    wave_.SetPitch(hz);
    std::span<std::int16_t> part(samples_.data(), static_cast<std::size_t>(frames));
    wave_.Fill(part);
    return Write(part, error);
  }

  // A device that takes nothing while the clock says its queue is low has stopped
  // playing (a server that waits to refill after running dry): it starts over.
  bool Write(std::span<const std::int16_t> samples, std::string& error) {
    std::int64_t queued = device_.Queued();
    lastWrite_ = device_.Write(samples, error);
    if (lastWrite_ == 0 && queued <= kLowFrames && device_.Drop(error)) {
      lastWrite_ = -EPIPE;
    }
    return lastWrite_ >= 0;
  }

  // After a failed write: an underrun has restarted the stream empty, so the next step
  // starts it again at once; anything else closes the device.
  Clock::time_point Recover(const std::string& error) {
    if (lastWrite_ == -EPIPE && device_.IsOpen()) {
      return Clock::now();
    }
    return Fail(error);
  }

  Clock::time_point Fail(const std::string& error) {
    if (!reported_) {
      std::fprintf(stderr, "velsora: the alarm tone is silent for now: %s\n", error.c_str());
      reported_ = true;
    }
    device_.Close();
    retryAt_ = Clock::now() + kRetryInterval;
    return retryAt_;
  }

  std::shared_ptr<Shared> shared_;
  PcmDevice device_;
  SquareWave wave_{PcmDevice::kRate};
  std::vector<std::int16_t> samples_;
  double playing_ = 0.0;    // the pitch wanted when last looked at
  bool tailSilent_ = true;  // the last thing queued is silence
  std::uint64_t ons_ = 0;
  Clock::time_point lastOnAt_;
  Clock::time_point silentSince_;
  std::int64_t lastWrite_ = 0;
  std::uint64_t expectations_ = 0;
  std::uint64_t forgettings_ = 0;
  bool reported_ = false;  // a failure has been told on standard error in this run
  Clock::time_point retryAt_;
};

AlsaToneOutput::AlsaToneOutput() : shared_(std::make_shared<Shared>()) {
  std::thread([player = std::make_unique<Player>(shared_)] { player->Run(); }).detach();
}

AlsaToneOutput::~AlsaToneOutput() {
  shared_->Update([](Shared::Wanted& wanted) {
    wanted.hz = 0.0;
    wanted.quit = true;
    return true;
  });
  std::unique_lock lock(shared_->mutex);
  shared_->wake.wait_for(lock, kExitWait, [this] { return shared_->finished; });
}

// A tone-off during a run wakes nobody: the silence after each tone is queued with it,
// and a tone that went on longer is looked at every few milliseconds.
void AlsaToneOutput::Sound(double hz) {
  shared_->Update([hz](Shared::Wanted& wanted) {
    wanted.hz = hz;
    if (hz != 0.0) {
      ++wanted.ons;
    }
    return hz != 0.0 || !wanted.expect;
  });
}

void AlsaToneOutput::Expect(Clock::time_point at) {
  shared_->Update([at](Shared::Wanted& wanted) {
    wanted.expect = at;
    ++wanted.expectations;
    return true;
  });
}

void AlsaToneOutput::Forget() {
  shared_->Update([](Shared::Wanted& wanted) {
    wanted.expect.reset();
    ++wanted.forgettings;
    return true;
  });
}

}  // namespace sound
