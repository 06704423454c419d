// The expired countdown heard, end to end, on each sound server a desktop runs: the
// real program under Xvfb, set to one second by real X input, its tone going through
// ALSA's default device into a private server's null sink, a sink that plays in real
// time, and recorded from that sink's monitor on the same clock as the clicks. The
// routes: PulseAudio through ALSA's pulse plugin; PipeWire through the same plugin and
// pipewire-pulse, with the cycle of a virtual machine (1024 frames) and a small one
// (256); PipeWire through its own ALSA plugin, set in the user's ~/.asoundrc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <regex>

#include "sound/monitor_recorder.h"
#include "sound/private_pipewire.h"
#include "sound/private_pulse.h"
#include "sound/square_wave.h"
#include "sound/tone_analysis.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using private_pipewire::PipeWire;
using private_pulse::Clock;
using private_pulse::Daemon;
using private_pulse::MonitorRecorder;
using private_pulse::Ms;

constexpr int ClientHeight = 76;               // the window below its menu bar
constexpr double Hz = 300.02;                  // 1,193,182 Hz / 3977
constexpr const char* Zeros = "00:00:00.00";   // the flash's tone-on half
constexpr const char* Eights = "88:88:88:88";  // its silent half
constexpr auto Ring = 10s;                     // how long each route rings before Stop

enum class Server { PulseAudio, PipeWirePulse, PipeWireAlsa };
struct Route {
  const char* name;
  Server server;
  int minQuantum;  // PipeWire's smallest cycle in frames
};

// The program sends its tone to a writable PC-speaker input device when there is one,
// and then never reaches ALSA.
bool PcSpeakerTakesTheTone() {
  std::error_code error;
  for (const fs::directory_entry& event : fs::directory_iterator("/sys/class/input", error)) {
    if (!event.path().filename().string().starts_with("event"))
      continue;
    std::string name = private_pulse::ReadText(event.path() / "device" / "name");
    fs::path device = fs::path("/dev/input") / event.path().filename();
    if (name.starts_with("PC Speaker") && access(device.c_str(), W_OK) == 0)
      return true;
  }
  return false;
}

class AudibleCountdown : public testing::TestWithParam<Route> {
 protected:
  void SetUp() override {
    if (PcSpeakerTakesTheTone())
      GTEST_SKIP() << "a writable PC speaker takes the tone here";
    fs::create_directories(dir / "cwd");
    std::ofstream(dir / "asound.conf")
        << "pcm.!default { type pulse }\nctl.!default { type pulse }\n";
    if (GetParam().server == Server::PulseAudio) {
      daemon = std::make_unique<Daemon>(dir / "pulse");
      ASSERT_TRUE(daemon->Running()) << "pulseaudio did not start:\n" << daemon->Log();
      env = daemon->Environment();
      monitor = std::make_unique<MonitorRecorder>(*daemon, dir / "parec.log");
    } else {
      pipewire = std::make_unique<PipeWire>(dir / "pipewire", GetParam().minQuantum);
      ASSERT_TRUE(pipewire->Running()) << "PipeWire did not start:\n" << pipewire->Log();
      EXPECT_EQ(pipewire->Setting("clock.min-quantum"), GetParam().minQuantum);
      env = pipewire->Environment();
      monitor = std::make_unique<MonitorRecorder>(env, pipewire->Monitor(), dir / "parec.log", 20);
    }
    if (GetParam().server == Server::PipeWireAlsa) {
      // The user's own file. The system's pulse default is set by a hook that runs
      // after it whenever a pulse server answers, so none answers the program.
      std::ofstream(dir / "pipewire/home/.asoundrc")
          << private_pipewire::PipeWireAlsaConfig(VELSORA_DEPS_DIR);
      env.insert(env.begin(), "PULSE_SERVER=unix:" + (dir / "no-pulse").string());
    } else {
      env.push_back("ALSA_CONFIG_PATH=" + (dir / "asound.conf").string());
    }
  }
  void TearDown() override {
    private_pulse::Stop(program);
    monitor.reset();
    daemon.reset();
    pipewire.reset();
    fs::remove_all(dir);
  }

  // In an empty directory, so that no skin files are read.
  void StartProgram() {
    program = private_pulse::Spawn({"env", "-C", (dir / "cwd").string(), VELSORA_PROGRAM}, env, -1,
                                   dir / "velsora.log");
  }
  // The client API of the program's node in the PipeWire graph, as pw-dump shows it:
  // "alsa" through PipeWire's own plugin, "pipewire-pulse" through the pulse server.
  std::string ProgramNode() const {
    std::string dump = pipewire->Dump();
    std::size_t binary = dump.find("\"application.process.binary\": \"velsora\"");
    std::size_t begin = dump.rfind("\"props\": {", binary);
    std::size_t end = dump.find('}', binary);
    if (binary == std::string::npos || begin == std::string::npos || end == std::string::npos)
      return {};
    std::string props = dump.substr(begin, end - begin);
    std::smatch api;
    if (!std::regex_search(props, api, std::regex(R"re("client\.api": "([^"]*)")re")))
      return props;
    return api[1];
  }
  bool ProgramRunning() const { return program > 0 && waitpid(program, nullptr, WNOHANG) == 0; }
  std::string ProgramLog() const { return private_pulse::ReadText(dir / "velsora.log"); }

  // Runs a command to its end; returns its standard output.
  std::string Output(const std::vector<std::string>& argv) const {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
      return {};
    pid_t pid = private_pulse::Spawn(argv, {}, fds[1], dir / "tool.log");
    close(fds[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
      text.append(buffer, n);
    close(fds[0]);
    if (pid > 0)
      waitpid(pid, nullptr, 0);
    return text;
  }
  bool FindWindow() {
    for (Clock::time_point until = Clock::now() + 10s; window.empty() && Clock::now() < until;) {
      std::string found =
          Output({"xdotool", "search", "--onlyvisible", "--name", "^Velsora 1\\.0$"});
      window = found.substr(0, found.find('\n'));
      std::this_thread::sleep_for(50ms);
    }
    return !window.empty();
  }
  int MenuBarHeight() const {
    std::smatch height;
    std::string shell = Output({"xdotool", "getwindowgeometry", "--shell", window});
    if (!std::regex_search(shell, height, std::regex("HEIGHT=([0-9]+)")))
      return -1;
    return std::stoi(height[1]) - ClientHeight;
  }
  // A button acts on its release, so that is what the returned span brackets: the
  // click took effect inside it.
  struct Span {
    Clock::time_point begin, end;
  };
  Span Click(int x, int y) const {
    Output({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y),
            "mousedown", "1"});
    Span release{Clock::now(), {}};
    Output({"xdotool", "mouseup", "1"});
    release.end = Clock::now();
    return release;
  }
  std::string IconName() const {
    std::string line = Output({"xprop", "-id", window, "WM_ICON_NAME"});
    std::size_t quote = line.find('"');
    return quote == std::string::npos ? line : line.substr(quote + 1, line.rfind('"') - quote - 1);
  }
  // Reads the icon name once; records it, with when it was seen, when it changed.
  bool See() {
    std::string text = IconName();
    if (!shown.empty() && shown.back().text == text)
      return false;
    shown.push_back({Clock::now(), text});
    return true;
  }
  std::string ShownAt(Clock::time_point at) const {
    std::string text;
    for (std::size_t i = 0; i < shown.size() && shown[i].at <= at; ++i)
      text = shown[i].text;
    return text;
  }

  fs::path dir = fs::temp_directory_path() / ("velsora-audible-" + std::to_string(getpid()));
  std::unique_ptr<Daemon> daemon;
  std::unique_ptr<PipeWire> pipewire;
  std::vector<std::string> env;
  std::unique_ptr<MonitorRecorder> monitor;
  pid_t program = -1;
  std::string window;
  struct Shown {
    Clock::time_point at;
    std::string text;
  };
  std::vector<Shown> shown;  // the icon name's changes, from Start to Stop
};

TEST_P(AudibleCountdown, BeepsFromExpiryUntilStop) {
  for (int i = 0; i < 1000 && !monitor->Delivered(0.5); ++i)
    std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(monitor->Delivered(0.5)) << private_pulse::ReadText(dir / "parec.log");
  monitor->StartMapping();

  StartProgram();
  ASSERT_TRUE(FindWindow()) << "no window:\n" << ProgramLog();
  int bar = MenuBarHeight();
  ASSERT_GT(bar, 0);
  Click(136, bar + 20);  // s0: 0 -> 1, 00:00:01.00
  Click(170, bar / 2);   // the preset item, last on the menu bar, stores it
  Clock::time_point start = Click(32, bar + 60).begin;

  // Stop lands inside a tone: some 50 ms after the digits turn to zeros, the flash's
  // tone-on half, once the signalling has gone on for the ring's time.
  std::optional<Clock::time_point> flashing;
  std::string node;
  for (;;) {
    bool changed = See();
    const Shown& now = shown.back();
    if (!flashing && (now.text == Zeros || now.text == Eights))
      flashing = now.at;
    if (pipewire && flashing && node.empty() && now.at > *flashing + 1s)
      node = ProgramNode();
    if (changed && now.text == Zeros && now.at > *flashing + Ring)
      break;
    ASSERT_LT(Clock::now(), start + Ring + 6s) << "no flashing; icon name " << now.text << "\n"
                                               << ProgramLog();
    std::this_thread::sleep_for(3ms);
  }
  std::this_thread::sleep_for(50ms);
  Span stop = Click(32, bar + 60);
  std::this_thread::sleep_for(1s);
  EXPECT_TRUE(ProgramRunning()) << ProgramLog();
  monitor->Finish();
  if (pipewire) {
    std::printf("the program's node: client.api %s\n", node.c_str());
    EXPECT_EQ(node, GetParam().server == Server::PipeWireAlsa ? "alsa" : "pipewire-pulse");
  }

  const MonitorRecorder& monitor = *this->monitor;
  const std::vector<std::int16_t>& samples = monitor.Samples();
  std::vector<ToneRun> tones =
      FindTones(samples, MonitorRecorder::Rate, sound::SquareWave::kAmplitude / 2);
  auto at = [&](std::size_t index, Clock::time_point from) {
    return Ms(monitor.TimeOf(index) - from);
  };
  for (const ToneRun& tone : tones)
    std::printf("tone at %+7.1f ms after Start, %5.1f ms long, %.2f Hz\n", at(tone.begin, start),
                at(tone.end, start) - at(tone.begin, start), tone.hz);
  std::printf(
      "flash seen from %.1f ms, Stop click %.1f .. %.1f ms after Start; clock map spread "
      "%.1f ms\n",
      Ms(*flashing - start), Ms(stop.begin - start), Ms(stop.end - start), monitor.Spread() * 1000);

  // The map is only as good as the delivery was steady; pipewire-pulse delivers in
  // fragments of about the capture latency asked for.
  EXPECT_LT(monitor.Spread(), daemon ? 0.005 : 0.020);
  ASSERT_GE(at(samples.size(), stop.end), 900.0) << "the recording ended early";
  // A tone in every tone-on half of the ring, and the one that Stop cut.
  ASSERT_GE(tones.size(), static_cast<std::size_t>(Ring / 400ms)) << ProgramLog();
  EXPECT_EQ(ProgramLog(), "");

  // The first tick after the preset's second has gone signals; its phase decides
  // whether that one or the next sounds, and a loaded machine may make it late.
  EXPECT_GE(at(tones.front().begin, start), 950.0);
  EXPECT_LE(at(tones.front().begin, start), 1650.0);
  // The flash, seen in the icon name, begins once that second has gone, and the tone
  // with its first tone-on half: at most one silent half comes before it. The
  // countdown's own last hundredth reads "00:00:00.00" as well, so a tick in the 10 ms
  // before the second has gone shows the flash's first text a little early.
  EXPECT_GE(Ms(*flashing - start), 990.0);
  EXPECT_LE(std::count_if(shown.begin(), shown.end(),
                          [&](const Shown& s) {
                            return s.text == Eights && s.at < monitor.TimeOf(tones.front().begin);
                          }),
            1);
  auto middle = [&](std::size_t from, std::size_t to) { return monitor.TimeOf((from + to) / 2); };
  for (std::size_t i = 0; i < tones.size(); ++i) {
    EXPECT_NEAR(tones[i].hz, Hz, 2.0) << "tone " << i;
    if (i + 1 < tones.size()) {
      EXPECT_NEAR(at(tones[i].end, start) - at(tones[i].begin, start), 200.0, 20.0) << "tone " << i;
      EXPECT_NEAR(at(tones[i + 1].begin, start) - at(tones[i].end, start), 200.0, 20.0)
          << "gap after tone " << i;
      // In step with the flash: zeros through each tone, eights through each gap.
      EXPECT_EQ(ShownAt(middle(tones[i].begin, tones[i].end)), Zeros) << "tone " << i;
      EXPECT_EQ(ShownAt(middle(tones[i].end, tones[i + 1].begin)), Eights)
          << "gap after tone " << i;
    }
  }
  // The last tone was sounding at the click (Stop drops what was queued at once, so its
  // end may be mapped early by what the sink renders ahead), and nothing sounds after it.
  EXPECT_GE(at(tones.back().end, stop.begin), -monitor.RenderAheadMs());
  EXPECT_LE(at(tones.back().end, stop.end), 50.0);
}

INSTANTIATE_TEST_SUITE_P(Routes, AudibleCountdown,
                         testing::Values(Route{"PulseAudio", Server::PulseAudio, 0},
                                         Route{"PipeWirePulseVmCycle", Server::PipeWirePulse, 1024},
                                         Route{"PipeWirePulseSmallCycle", Server::PipeWirePulse,
                                               256},
                                         Route{"PipeWireAlsa", Server::PipeWireAlsa, 1024}),
                         [](const testing::TestParamInfo<Route>& info) { return info.param.name; });

}  // namespace

// The sound server restarted during a ring (PipeWire with its pulse server): one line
// on standard error, and the tone back within a second of the server's return, in the
// same process.
TEST_P(AudibleCountdown, ToneComesBackAfterTheServerRestarts) {
  if (GetParam().server != Server::PipeWirePulse || GetParam().minQuantum != 1024)
    GTEST_SKIP() << "one route is enough";
  StartProgram();
  ASSERT_TRUE(FindWindow()) << "no window:\n" << ProgramLog();
  int bar = MenuBarHeight();
  ASSERT_GT(bar, 0);
  Click(136, bar + 20);  // s0: 0 -> 1, 00:00:01.00
  Click(170, bar / 2);   // the preset item stores it
  Clock::time_point start = Click(32, bar + 60).begin;
  while (!See() || (shown.back().text != Zeros && shown.back().text != Eights)) {
    ASSERT_LT(Clock::now(), start + 6s) << ProgramLog();
    std::this_thread::sleep_for(10ms);
  }
  std::this_thread::sleep_for(1500ms);  // ringing
  monitor.reset();
  pipewire->Kill();
  std::this_thread::sleep_for(1s);
  ASSERT_TRUE(pipewire->Start()) << pipewire->Log();
  Clock::time_point back = Clock::now();
  MonitorRecorder again(env, pipewire->Monitor(), dir / "parec-again.log", 20);
  for (int i = 0; i < 300 && !again.Delivered(0.1); ++i)
    std::this_thread::sleep_for(10ms);
  again.StartMapping();
  std::this_thread::sleep_for(2500ms);
  Click(32, bar + 60);  // Stop
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(ProgramRunning()) << ProgramLog();
  again.Finish();

  std::vector<ToneRun> tones =
      FindTones(again.Samples(), MonitorRecorder::Rate, sound::SquareWave::kAmplitude / 2);
  ASSERT_GE(tones.size(), 3u) << ProgramLog();
  double firstAfterReturn = Ms(again.TimeOf(tones.front().begin) - back);
  std::printf("the server back, its sink %.1f ms later; the first tone %.1f ms after its return\n",
              Ms(again.TimeOf(0) - back), firstAfterReturn);
  EXPECT_LE(firstAfterReturn, 1000.0);
  for (std::size_t i = 1; i + 1 < tones.size(); ++i)
    EXPECT_NEAR(Ms(again.TimeOf(tones[i].end) - again.TimeOf(tones[i].begin)), 200.0, 20.0)
        << "tone " << i;
  std::string log = ProgramLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_TRUE(log.starts_with("velsora: the alarm tone is silent for now: ")) << log;
}
