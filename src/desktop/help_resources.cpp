/*
 * Turns names written in a help page into bytes from below one folder, and sorts links by what a
 * click may do. ReadHelpResource judges the name as text, then walks down from the folder by
 * descriptors, so that each step starts from the directory already reached. ReadAll then reads
 * under the size limit. A refusal and a failure both give nullopt.
 */
#include "desktop/help_resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>

#include "vcl/internal/file_descriptor.h"

namespace desktop {
namespace {

bool Readable(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_size <= kLargestHelpResource;
}

// At most one byte more than the limit, so that a file that grew is refused too.
std::optional<QByteArray> ReadAll(int fd) {
  QByteArray bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) {
      return bytes;
    }
    // Tested before appending, so bytes never outgrows the limit; a read error discards what came
    // before.
    if (n < 0 || bytes.size() + n > kLargestHelpResource) {
      return std::nullopt;
    }
    bytes.append(buffer, n);
  }
}

}  // namespace

std::optional<QByteArray> ReadHelpResource(const QString& folder, const QUrl& name) {
  if (!name.isValid() || !name.scheme().isEmpty() || !name.authority().isEmpty()) {
    return std::nullopt;
  }
  // Decoded before the split, so that "a%2F..%2Fb" falls into "a", ".." and "b" and is refused
  // below.
  const QString path = name.path(QUrl::FullyDecoded);
  if (path.isEmpty() || path.startsWith(u'/')) {
    return std::nullopt;
  }
  QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
  if (parts.isEmpty() || parts.contains(QStringLiteral("..")) || parts.last() == u'.') {
    return std::nullopt;
  }
  const QByteArray leaf = QFile::encodeName(parts.takeLast());
  // Each folder on the way is entered without following a link and without opening it.
  vcl::FileDescriptor directory(
      open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  for (const QString& part : parts) {
    if (directory.Get() < 0) {
      return std::nullopt;
    }
    // A failed openat leaves a negative descriptor, which the next round or the test after the
    // loop catches.
    directory.Reset(openat(directory.Get(), QFile::encodeName(part).constData(),
                           O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
  // Looked at before opening, so that a FIFO or device found here is refused unopened.
  struct stat status {};
  if (directory.Get() < 0 ||
      fstatat(directory.Get(), leaf.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
      !Readable(status)) {
    return std::nullopt;
  }
  // Checked again on the open file: it may have been swapped since.
  const vcl::FileDescriptor file(openat(directory.Get(), leaf.constData(),
                                        O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0 || fstat(file.Get(), &status) != 0 || !Readable(status)) {
    return std::nullopt;
  }
  return ReadAll(file.Get());
}

HelpLink KindOfHelpLink(const QUrl& link) {
  const QString scheme = link.scheme().toLower();
  if (scheme == u"http" || scheme == u"https" || scheme == u"mailto") {
    return HelpLink::External;
  }
  // "#top" stays in the page; "other.html#top" has a path and does nothing.
  const bool onlyAFragment = scheme.isEmpty() && link.authority().isEmpty() &&
                             link.path().isEmpty() && !link.hasQuery() && link.hasFragment();
  return onlyAFragment ? HelpLink::InPage : HelpLink::Nothing;
}

}  // namespace desktop
