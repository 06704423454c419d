#include "sound/pc_speaker_output.h"

#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace sound {

namespace {

namespace fs = std::filesystem;

// The descriptor of the open device for SilenceInSignalHandler; -1 when there is none.
std::atomic<int> openDevice{-1};

input_event ToneEvent(int hz) {
  input_event event{};
  event.type = EV_SND;
  event.code = SND_TONE;
  event.value = hz;
  return event;
}

int OpenForWriting(const fs::path& path) {
  return open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
}

bool IsPcSpeaker(int fd) {
  char name[256] = {};
  return ioctl(fd, EVIOCGNAME(sizeof name - 1), name) >= 0 && std::strstr(name, "PC Speaker");
}

// Entries of a directory whose file name contains the text, in name order.
std::vector<fs::path> Named(const fs::path& dir, std::string_view text) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
    if (entry.path().filename().string().find(text) != std::string::npos) {
      found.push_back(entry.path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

PcSpeakerOutput::PcSpeakerOutput(int fd) : fd_(fd) {
  openDevice.store(fd);
}

PcSpeakerOutput::~PcSpeakerOutput() {
  int mine = fd_;
  openDevice.compare_exchange_strong(mine, -1);
  close(fd_);
}

void PcSpeakerOutput::Sound(double hz) {
  // Rounded here rather than by the maths library, which the program does not link; a
  // pitch is never negative, where adding a half would round the wrong way.
  const input_event event =
      ToneEvent(static_cast<int>(hz + 0.5));  // NOLINT(bugprone-incorrect-roundings)
  if (write(fd_, &event, sizeof event) == static_cast<ssize_t>(sizeof event) || reported_) {
    return;
  }
  std::fprintf(stderr, "velsora: the PC speaker does not take the tone: %s\n",
               std::strerror(errno));
  reported_ = true;
}

std::unique_ptr<ToneOutput> OpenPcSpeaker(const std::string& inputDir) {
  for (const fs::path& path : Named(inputDir, "event")) {
    int fd = OpenForWriting(path);
    if (fd < 0) {
      continue;
    }
    if (IsPcSpeaker(fd)) {
      return std::make_unique<PcSpeakerOutput>(fd);
    }
    close(fd);
  }
  for (const fs::path& path : Named(fs::path(inputDir) / "by-path", "pcspkr")) {
    int fd = OpenForWriting(path);
    if (fd >= 0) {
      return std::make_unique<PcSpeakerOutput>(fd);
    }
  }
  return nullptr;
}

void SilenceInSignalHandler() noexcept {
  const int fd = openDevice.load();
  if (fd < 0) {
    return;
  }
  const int savedErrno = errno;
  const input_event off = ToneEvent(0);
  [[maybe_unused]] const ssize_t written = write(fd, &off, sizeof off);
  errno = savedErrno;
}

}  // namespace sound
