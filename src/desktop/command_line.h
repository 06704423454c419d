#pragma once
// The command line in the conventions of GNU programs: --help and --version answered
// before Qt starts, so they need no display; the options Qt takes for itself left to
// it; anything else refused with one line and exit status 2. A window system that
// cannot be reached ends the program with one line and exit status 1 instead of Qt's
// abort. It does not parse Qt's options beyond knowing which of them take an argument.

#include <optional>

namespace desktop {

// Exit statuses besides 0.
constexpr int kExitNoDisplay = 1;
constexpr int kExitUsage = 2;

// Before Qt starts. Answers --help and --version on standard output and gives the exit
// status (0, or 1 when the text could not be written). Otherwise gives none and watches
// Qt's start: until CheckRemainingArguments, Qt's messages are held back, and a window
// system Qt cannot start ends the program with one line on standard error.
std::optional<int> ReadCommandLine(int argc, char** argv);

// After Qt has started and taken its own options out of argv: lets Qt's held messages
// out, and refuses whatever argument is left with one line on standard error and the
// exit status kExitUsage; none when nothing is left.
std::optional<int> CheckRemainingArguments(int argc, char** argv);

}  // namespace desktop
