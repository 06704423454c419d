#pragma once
// A private PulseAudio daemon with one null sink, a sink that consumes sound in real
// time on a machine with no sound card, and a recorder of that sink's monitor through
// parec whose every chunk is stamped with the steady clock on arrival. They start,
// signal and reap only their own processes, and touch no one else's sound set-up.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace private_pulse {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A duration on the shared clock in milliseconds, as the timing checks state them.
inline double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Starts argv with the given environment added, stdout to outFd (or inherited), and
// stderr to errPath; returns the pid, or -1.
inline pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   int outFd, const fs::path& errPath) {
  std::vector<std::string> envStrings = env;
  for (char** e = environ; *e; ++e)
    envStrings.push_back(*e);
  std::vector<char*> args, envs;
  for (const std::string& a : argv)
    args.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : envStrings)
    envs.push_back(const_cast<char*>(e.c_str()));
  args.push_back(nullptr);
  envs.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outFd >= 0)
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envs.data()) != 0)
    pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

inline void Stop(pid_t& pid) {
  if (pid <= 0)
    return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

inline std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Daemon {
 public:
  static constexpr const char* SinkName = "velsora_sink";

  // Root's daemon refuses nothing here, but wants its own runtime, state and home
  // directories; -n skips the system's default script, so only our null sink and our
  // socket exist.
  explicit Daemon(fs::path dir) : dir_(std::move(dir)) {
    fs::create_directories(dir_ / "runtime");
    fs::create_directories(dir_ / "home");
    std::ofstream(dir_ / "daemon.pa")
        << "load-module module-null-sink sink_name=" << SinkName << " rate=48000 channels=1\n"
        << "load-module module-native-protocol-unix socket=" << Socket().string()
        << " auth-anonymous=1\n"
        << "set-default-sink " << SinkName << "\n";
    std::ofstream(dir_ / "client.conf") << "autospawn = no\n";
    fs::remove(Socket());  // left by a daemon of the same directory that was killed
    pid_ =
        Spawn({"pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--disallow-exit=yes",
               "--use-pid-file=no", "--disable-shm=yes", "-F", (dir_ / "daemon.pa").string()},
              Environment(), -1, dir_ / "daemon.log");
    for (int i = 0; i < 500 && pid_ > 0 && !fs::exists(Socket()); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~Daemon() { Stop(pid_); }

  bool Running() const {
    return pid_ > 0 && fs::exists(Socket()) && waitpid(pid_, nullptr, WNOHANG) == 0;
  }
  std::string Log() const { return ReadText(dir_ / "daemon.log"); }
  std::string Server() const { return "unix:" + Socket().string(); }
  // What a client of this daemon needs in its environment.
  std::vector<std::string> Environment() const {
    return {"HOME=" + (dir_ / "home").string(),
            "XDG_RUNTIME_DIR=" + (dir_ / "runtime").string(),
            "PULSE_RUNTIME_PATH=" + (dir_ / "runtime").string(),
            "PULSE_STATE_PATH=" + (dir_ / "home").string(),
            "PULSE_CLIENTCONFIG=" + (dir_ / "client.conf").string(),
            "PULSE_SERVER=" + Server()};
  }
  void Kill() { Stop(pid_); }

 private:
  fs::path Socket() const { return dir_ / "runtime" / "native"; }

  fs::path dir_;
  pid_t pid_ = -1;
};

}  // namespace private_pulse
