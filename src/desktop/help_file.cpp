#include "desktop/help_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <filesystem>
#include <system_error>

#include "vcl/files.h"
#include "vcl/internal/qt_look.h"

namespace desktop {

using vcl::ToQString;
namespace {

// A help text is a few pages; anything far larger is no help file of ours.
constexpr qint64 kLargestHelpFile = qint64{4} << 20;

HelpText Failure(const char* pattern, const std::string& name) {
  HelpText failure;
  failure.error = QString::fromLatin1(pattern).arg(ToQString(name));
  return failure;
}

bool StartsLikeHtml(const QString& text) {
  for (const QChar c : text) {
    if (!c.isSpace() && c != QChar::ByteOrderMark) {
      return c == u'<';
    }
  }
  return false;
}

}  // namespace

// The data directory of the prefix the program is installed in comes before the one
// it was built for, so that a tree installed or moved elsewhere finds its own help.
std::vector<std::string> HelpDirectories() {
  namespace fs = std::filesystem;
  std::error_code ignored;
  const fs::path program = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  return {fs::current_path(ignored).string(), program.string(),
          (program / "../share/velsora").lexically_normal().string(), VELSORA_DATA_DIR};
}

QString MissingHelpFileMessage(const std::string& name) {
  return Failure("Cannot find the help file %1.", name).error;
}

std::optional<std::string> FindHelpFile(const std::string& name,
                                        const std::vector<std::string>& directories) {
  if (name.empty()) {
    return std::nullopt;
  }
  for (const std::string& directory : directories) {
    const std::string candidate = directory + "/" + name;
    if (vcl::FileExists(candidate)) {  // no directory, FIFO or device, which could not be shown
      return candidate;
    }
  }
  return std::nullopt;
}

HelpText ReadHelpFile(const std::string& name, const std::vector<std::string>& directories) {
  const std::optional<std::string> path = FindHelpFile(name, directories);
  if (!path) {
    HelpText missing;
    missing.error = MissingHelpFileMessage(name);
    return missing;
  }
  // Opened by its bytes; Qt would decode the name first.
  const int fd = open(path->c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  QFile file;
  if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    if (fd >= 0) {
      close(fd);
    }
    return Failure("Cannot read the help file %1.", name);
  }
  if (file.size() > kLargestHelpFile) {
    return Failure("The help file %1 is too large to show (over 4 MiB).", name);
  }
  // Never more than the limit is read, also from a file that grew since it was measured.
  const QByteArray bytes = file.read(kLargestHelpFile + 1);
  if (file.error() != QFileDevice::NoError) {
    return Failure("Cannot read the help file %1.", name);
  }
  if (bytes.size() > kLargestHelpFile) {
    return Failure("The help file %1 is too large to show (over 4 MiB).", name);
  }
  if (bytes.contains('\0')) {
    return Failure("The help file %1 is not a text that Velsora can show.", name);
  }
  const QString text = QString::fromUtf8(bytes);
  HelpText help;
  help.text = text;
  help.html = StartsLikeHtml(text);
  return help;
}

}  // namespace desktop
