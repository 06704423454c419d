#include "desktop/command_line.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {
namespace {

constexpr std::string_view kProgram = "velsora";

constexpr std::string_view kUsage =
    "Usage: velsora [OPTION]...\n"
    "A stopwatch, countdown timer and alarm clock with seven-segment digits.\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Qt's own options work as in every Qt program, for example -display DISPLAY,\n"
    "-platform NAME and -style NAME.\n"
    "\n"
    "Skins: the bitmap files 0.BMP ... 9.BMP (digits), Z.BMP (decimal point) and\n"
    "Y.BMP (colons), in any case of the name, are read once at start from the\n"
    "current directory.\n"
    "Help: F1 shows the help file VELSORA.HLP, looked for in the current directory,\n"
    "beside the program, in share/velsora of the program's prefix, then in\n" VELSORA_DATA_DIR
    ".\n"
    "\n"
    "Exit status: 0 when the window is closed, 1 when no display can be opened,\n"
    "2 for a wrong command line.\n"
    "\n"
    "Full documentation: man velsora\n";

constexpr std::string_view kVersion =
    "velsora " VELSORA_VERSION
    "\n"
    "Copyright the Velsora authors.\n"
    "License MIT: this is free software, free to change and redistribute.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Qt's options that take the next argument as their value (Qt also accepts each with
// two dashes); -geometry, -title and -icon are the X11 platform's.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = {
    "-platform",        "-platformpluginpath",
    "-platformtheme",   "-plugin",
    "-qwindowgeometry", "-geometry",
    "-qwindowtitle",    "-title",
    "-qwindowicon",     "-icon",
    "-display",         "-name",
    "-session",         "-style",
    "-stylesheet"};

std::string_view QtSpelling(std::string_view argument) {
  if (argument.size() > 2 && argument.substr(0, 2) == "--") {
    argument.remove_prefix(1);
  }
  return argument;
}

bool TakesValue(std::string_view argument) {
  return std::find(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(), QtSpelling(argument)) !=
         kQtOptionsWithValue.end();
}

// Writes the text to standard output; 1 when it could not be written whole.
int Answer(std::string_view text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (std::fflush(stdout) != 0 || !written) {
    std::fprintf(stderr, "%s: cannot write to standard output\n", kProgram.data());
    return 1;
  }
  return 0;
}

// What Qt's start is watched with: the window system asked for on the command line,
// and Qt's messages held meanwhile.
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

struct StartWatch {
  std::string platform;  // from -platform; the environment's otherwise
  std::string display;   // from -display; $DISPLAY otherwise
  std::mutex lock;       // Qt may log from a thread of its own
  std::vector<HeldMessage> held;
  QtMessageHandler previous = nullptr;
};

StartWatch& Watch() {
  static StartWatch watch;
  return watch;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The platform's name without its options ("xcb:nograb") or fallbacks ("xcb;wayland").
std::string PlatformName(const StartWatch& watch) {
  std::string platform = watch.platform.empty() ? Environment("QT_QPA_PLATFORM") : watch.platform;
  platform = platform.substr(0, platform.find_first_of(":;"));
  return platform.empty() ? "xcb" : platform;  // Qt's default here
}

[[noreturn]] void CannotStart(const StartWatch& watch) {
  const std::string platform = PlatformName(watch);
  const std::string display = watch.display.empty() ? Environment("DISPLAY") : watch.display;
  if (platform != "xcb") {
    std::fprintf(stderr, "%s: cannot start Qt's window system platform \"%s\"\n", kProgram.data(),
                 platform.c_str());
  } else if (display.empty()) {
    std::fprintf(stderr, "%s: cannot open a display: DISPLAY is not set\n", kProgram.data());
  } else {
    std::fprintf(stderr, "%s: cannot open display \"%s\"\n", kProgram.data(), display.c_str());
  }
  // Qt is half made: nothing of it can be torn down in order.
  std::_Exit(kExitNoDisplay);
}

// Qt ends a start it cannot make with a fatal message, after warnings of its own.
void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  StartWatch& watch = Watch();
  if (type == QtFatalMsg) {
    CannotStart(watch);
  }
  const std::lock_guard guard(watch.lock);
  watch.held.push_back(
      {type, QByteArray(context.category != nullptr ? context.category : "default"), text});
}

}  // namespace

std::optional<int> ReadCommandLine(int argc, char** argv) {
  StartWatch& watch = Watch();
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") {
      break;
    }
    if (argument == "--help") {
      return Answer(kUsage);
    }
    if (argument == "--version") {
      return Answer(kVersion);
    }
    if (TakesValue(argument) && i + 1 < argc) {
      const std::string_view option = QtSpelling(argument);
      if (option == "-platform") {
        watch.platform = argv[i + 1];
      } else if (option == "-display") {
        watch.display = argv[i + 1];
      }
      ++i;
    }
  }
  watch.previous = qInstallMessageHandler(Hold);
  return std::nullopt;
}

std::optional<int> CheckRemainingArguments(int argc, char** argv) {
  StartWatch& watch = Watch();
  qInstallMessageHandler(watch.previous);
  {
    const std::lock_guard guard(watch.lock);
    for (const HeldMessage& message : watch.held) {
      const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
      qt_message_output(message.type, context, message.text);
    }
    watch.held.clear();
  }
  bool operands = false;  // after "--"
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--" && !operands) {
      operands = true;
      continue;
    }
    const bool option = !operands && argument.size() > 1 && argument[0] == '-';
    std::fprintf(stderr, "%s: %s '%s' (see %s --help)\n", kProgram.data(),
                 option ? "unknown option" : "unexpected argument", argv[i], kProgram.data());
    return kExitUsage;
  }
  return std::nullopt;
}

}  // namespace desktop
