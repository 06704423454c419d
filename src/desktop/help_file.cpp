#include "desktop/help_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
QStringList HelpDirectories() {
  const QString programDirectory = QCoreApplication::applicationDirPath();
  return {QDir::currentPath(), programDirectory,
          QDir::cleanPath(programDirectory + QStringLiteral("/../share/velsora")),
          QStringLiteral(VELSORA_DATA_DIR)};
}

QString MissingHelpFileMessage(const std::string& name) {
  return Failure("Cannot find the help file %1.", name).error;
}

std::optional<QString> FindHelpFile(const std::string& name, const QStringList& directories) {
  if (name.empty()) {
    return std::nullopt;
  }
  for (const QString& directory : directories) {
    const QFileInfo candidate(QDir(directory), ToQString(name));
    if (candidate.isFile()) {  // no directory, FIFO or device, which could not be shown
      return candidate.filePath();
    }
  }
  return std::nullopt;
}

HelpText ReadHelpFile(const std::string& name, const QStringList& directories) {
  const std::optional<QString> path = FindHelpFile(name, directories);
  if (!path) {
    HelpText missing;
    missing.error = MissingHelpFileMessage(name);
    return missing;
  }
  QFile file(*path);
  if (file.size() > kLargestHelpFile) {
    return Failure("The help file %1 is too large to show (over 4 MiB).", name);
  }
  if (!file.open(QIODevice::ReadOnly)) {
    return Failure("Cannot read the help file %1.", name);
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
