#pragma once
// A private PipeWire: a session bus, pipewire, wireplumber and pipewire-pulse on a
// runtime directory of their own, with one null sink made the default. The smallest
// cycle the graph may run is set by a configuration fragment, so that a test can run
// the cycle of a virtual machine (1024 frames) or a small one. They start, signal and
// reap only their own processes, and touch no one else's sound set-up.

#include <optional>
#include <regex>

#include "sound/private_pulse.h"

namespace private_pipewire {

namespace fs = std::filesystem;
using private_pulse::Clock;
using private_pulse::ReadText;
using private_pulse::Spawn;
using private_pulse::Stop;

// Runs a command to its end with the environment added; returns its standard output.
inline std::string Output(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                          const fs::path& errPath) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    return {};
  }
  pid_t pid = Spawn(argv, env, fds[1], errPath);
  close(fds[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (pid > 0) {
    waitpid(pid, nullptr, 0);
  }
  return text;
}

inline bool WaitFor(const fs::path& path) {
  for (int i = 0; i < 500 && !fs::exists(path); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return fs::exists(path);
}

// The ALSA configuration that sends the default device to PipeWire through its own
// plugin: the installed one, else the one scripts/setup unpacked beside the build
// (its package conflicts with pulseaudio).
inline std::string PipeWireAlsaConfig(const fs::path& depsDir) {
  std::string config;
  std::error_code error;
  for (const fs::directory_entry& lib :
       fs::directory_iterator(depsDir / "pipewire-alsa/usr/lib", error)) {
    fs::path dir = lib.path() / "alsa-lib";
    if (!fs::exists("/usr/lib" / lib.path().filename() /
                    "alsa-lib/libasound_module_pcm_pipewire.so") &&
        fs::exists(dir / "libasound_module_pcm_pipewire.so")) {
      config = "pcm_type.pipewire { lib \"" + (dir / "libasound_module_pcm_pipewire.so").string() +
               "\" }\nctl_type.pipewire { lib \"" +
               (dir / "libasound_module_ctl_pipewire.so").string() + "\" }\n";
    }
  }
  return config + "pcm.!default { type pipewire }\nctl.!default { type pipewire }\n";
}

class PipeWire {
 public:
  static constexpr const char* kSinkName = "velsora_sink";

  PipeWire(fs::path dir, int minQuantum) : dir_(std::move(dir)) {
    for (const char* sub : {"runtime", "home", "state", "config/pipewire/pipewire.conf.d",
                            "config/pipewire/pipewire-pulse.conf.d"}) {
      fs::create_directories(dir_ / sub);
    }
    fs::permissions(dir_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    // The graph's and the pulse server's smallest cycle, in and out of a virtual machine.
    std::ofstream(dir_ / "config/pipewire/pipewire.conf.d/quantum.conf")
        << "context.properties = {\n  default.clock.min-quantum = " << minQuantum
        << "\n  vm.overrides = { default.clock.min-quantum = " << minQuantum << " }\n}\n";
    std::ofstream(dir_ / "config/pipewire/pipewire-pulse.conf.d/quantum.conf")
        << "pulse.properties = {\n  pulse.min.quantum = " << minQuantum
        << "/48000\n  vm.overrides = { pulse.min.quantum = " << minQuantum << "/48000 }\n}\n";
    std::ofstream(dir_ / "client.conf") << "autospawn = no\n";
    bus_ = Spawn({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                  "--address=unix:path=" + (dir_ / "bus").string()},
                 {}, -1, dir_ / "dbus.log");
    WaitFor(dir_ / "bus");
    Start();
  }
  ~PipeWire() {
    Kill();
    Stop(bus_);
  }

  // The daemons, started anew after Kill; returns whether the sink is there.
  bool Start() {
    fs::remove(dir_ / "runtime/pipewire-0");
    fs::remove(dir_ / "runtime/pulse/native");
    pipewire_ = Spawn({"pipewire"}, Environment(), -1, dir_ / "pipewire.log");
    WaitFor(dir_ / "runtime/pipewire-0");
    wireplumber_ = Spawn({"wireplumber"}, Environment(), -1, dir_ / "wireplumber.log");
    pulse_ = Spawn({"pipewire-pulse"}, Environment(), -1, dir_ / "pipewire-pulse.log");
    WaitFor(dir_ / "runtime/pulse/native");
    Pactl({"load-module", "module-null-sink", std::string("sink_name=") + kSinkName, "rate=48000",
           "channels=1"});
    for (int i = 0; i < 200 && !HasSink(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Pactl({"set-default-sink", kSinkName});
    return HasSink();
  }
  void Kill() {
    Stop(pulse_);
    Stop(wireplumber_);
    Stop(pipewire_);
  }

  bool Running() const { return HasSink(); }
  std::string Log() const {
    return ReadText(dir_ / "pipewire.log") + ReadText(dir_ / "wireplumber.log") +
           ReadText(dir_ / "pipewire-pulse.log");
  }
  std::string Server() const { return "unix:" + (dir_ / "runtime/pulse/native").string(); }
  std::string Monitor() const { return std::string(kSinkName) + ".monitor"; }
  // What a client of this server needs in its environment, through pulse or PipeWire.
  std::vector<std::string> Environment() const {
    return {"HOME=" + (dir_ / "home").string(),
            "XDG_RUNTIME_DIR=" + (dir_ / "runtime").string(),
            "XDG_CONFIG_HOME=" + (dir_ / "config").string(),
            "XDG_STATE_HOME=" + (dir_ / "state").string(),
            "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (dir_ / "bus").string(),
            "PULSE_CLIENTCONFIG=" + (dir_ / "client.conf").string(),
            "PULSE_SERVER=" + Server()};
  }
  // A setting of the graph's clock as the server holds it ("clock.min-quantum").
  std::optional<int> Setting(const std::string& key) const {
    std::smatch value;
    std::string text = Tool({"pw-metadata", "-n", "settings", "0", key});
    if (!std::regex_search(text, value, std::regex("value:'([0-9]+)'"))) {
      return std::nullopt;
    }
    return std::stoi(value[1]);
  }
  // What pw-dump says of the graph, for the nodes and the cycle in use.
  std::string Dump() const { return Tool({"pw-dump"}); }
  std::string Tool(const std::vector<std::string>& argv) const {
    return Output(argv, Environment(), dir_ / "tool.log");
  }
  const fs::path& Dir() const { return dir_; }

 private:
  void Pactl(std::vector<std::string> args) const {
    args.insert(args.begin(), "pactl");
    Tool(args);
  }
  bool HasSink() const {
    return Tool({"pactl", "list", "short", "sinks"}).find(kSinkName) != std::string::npos;
  }

  fs::path dir_;
  pid_t bus_ = -1;
  pid_t pipewire_ = -1;
  pid_t wireplumber_ = -1;
  pid_t pulse_ = -1;
};

}  // namespace private_pipewire
