#pragma once
// Records a private sound server's null-sink monitor through parec (S16_LE mono,
// 48 kHz, short fragments) and maps each sample to the steady clock. The map takes the
// chunk that arrived soonest after its samples as the anchor, so it never places a
// sample earlier than it was delivered; the sink renders up to one fragment ahead of
// its clock, which bounds the error the other way.

#include <algorithm>

#include "sound/private_pulse.h"

namespace private_pulse {

class MonitorRecorder {
 public:
  static constexpr double Rate = 48000;

  MonitorRecorder(const Daemon& daemon, const fs::path& errPath)
      : MonitorRecorder(daemon.Environment(), std::string(Daemon::SinkName) + ".monitor", errPath,
                        5) {}
  // The source of a server reached with env; a server that holds back its capture
  // fragments (pipewire-pulse: 2 s by default) is asked for short ones.
  MonitorRecorder(const std::vector<std::string>& env, const std::string& source,
                  const fs::path& errPath, int latencyMs)
      : fragmentMs_(latencyMs) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
      return;
    pid_ = Spawn({"parec", "-d", source, "--raw", "--format=s16le", "--rate=48000", "--channels=1",
                  "--latency-msec=" + std::to_string(latencyMs)},
                 env, fds[1], errPath);
    close(fds[1]);
    reader_ = std::thread([this, fd = fds[0]] { Read(fd); });
  }
  ~MonitorRecorder() {
    Stop(pid_);
    if (reader_.joinable())
      reader_.join();
  }

  // Ends the recording; the samples are final afterwards.
  void Finish() {
    Stop(pid_);
    if (reader_.joinable())
      reader_.join();
  }
  // Whether the sink has delivered `seconds` of sound in all.
  bool Delivered(double seconds) {
    std::lock_guard lock(mutex_);
    return samples_.size() >= seconds * Rate;
  }
  // From now on chunks count for the map: the sink's start-up stalls must not.
  void StartMapping() {
    std::lock_guard lock(mutex_);
    anchoring_ = true;
  }
  const std::vector<std::int16_t>& Samples() const { return samples_; }
  Clock::time_point TimeOf(std::size_t index) const { return anchor_ + Duration(index); }
  // How much earlier than it played the map may place a sample: the sink renders up to
  // one capture fragment ahead of its clock.
  double RenderAheadMs() const { return fragmentMs_; }
  // How far the typical chunk lagged behind the anchor. A gap in the recording, which
  // would make the map wrong, shows here; a few late chunks do not.
  double Spread() const {
    std::vector<Clock::time_point> starts = starts_;
    std::nth_element(starts.begin(), starts.begin() + starts.size() / 2, starts.end());
    return std::chrono::duration<double>(starts[starts.size() / 2] - anchor_).count();
  }

 private:
  void Read(int fd) {
    std::vector<char> bytes;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
      Clock::time_point arrived = Clock::now();
      bytes.insert(bytes.end(), buffer, buffer + n);
      std::size_t whole = bytes.size() / 2 * 2;
      std::lock_guard lock(mutex_);
      for (std::size_t i = 0; i < whole; i += 2)
        samples_.push_back(static_cast<std::int16_t>(std::uint8_t(bytes[i]) | bytes[i + 1] << 8));
      bytes.erase(bytes.begin(), bytes.begin() + whole);
      if (anchoring_)
        Anchor(arrived - Duration(samples_.size()));
    }
    close(fd);
  }
  void Anchor(Clock::time_point start) {
    if (starts_.empty() || start < anchor_)
      anchor_ = start;
    starts_.push_back(start);
  }
  static std::chrono::nanoseconds Duration(std::size_t samples) {
    return std::chrono::nanoseconds(static_cast<long long>(samples / Rate * 1e9));
  }

  double fragmentMs_;
  pid_t pid_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::vector<std::int16_t> samples_;
  bool anchoring_ = false;
  Clock::time_point anchor_;               // the steady-clock time of sample 0
  std::vector<Clock::time_point> starts_;  // of sample 0, as each chunk told it
};

}  // namespace private_pulse
