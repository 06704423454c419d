#pragma once
// Finding and reading the help file. Paths are the system's bytes, never decoded, so
// that a folder whose name is not UTF-8 is found and read as any other. It knows
// nothing of windows; the help window shows what it gives, or its message.

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// The places looked in, in order: the current directory, the program's directory,
// share/velsora beside the program's bin directory, the configured data directory.
std::vector<std::string> HelpDirectories();

// The first of `directories` that holds a plain file of that name, as a path.
std::optional<std::string> FindHelpFile(const std::string& name,
                                        const std::vector<std::string>& directories);

// The message for a help file found nowhere.
QString MissingHelpFileMessage(const std::string& name);

struct HelpText {
  QString text;       // the contents, when read
  bool html = false;  // the text is HTML (it begins with '<')
  QString error;      // why there are no contents, for the user; empty when read
};

// Reads the help file found for `name`, with a message for the user when it is missing,
// unreadable, too large or no text.
HelpText ReadHelpFile(const std::string& name, const std::vector<std::string>& directories);

}  // namespace desktop
