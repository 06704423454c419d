#pragma once
// What a help page may reach: the pictures and style sheets it names are read from the
// help file's own folder and nowhere else, and its links either open in the desktop's
// handler, move within the page, or do nothing. It shows nothing itself.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace desktop {

// A resource larger than this is no picture or style sheet of a help page.
inline constexpr qint64 kLargestHelpResource = qint64{4} << 20;

// The bytes of the resource a page names, when `name` is a relative path that stays
// inside `folder`: no scheme (file:, data:, http:), no absolute path, no "..", no
// symbolic link on the way, and a regular file of at most kLargestHelpResource bytes.
// It opens nothing else: no device, FIFO or socket, nothing that could block.
std::optional<QByteArray> ReadHelpResource(const QString& folder, const QUrl& name);

enum class HelpLink {
  External,  // http, https or mailto: the desktop's browser or mail program
  InPage,    // "#name": a place on the page itself
  Nothing,   // anything else, which is not followed
};

HelpLink KindOfHelpLink(const QUrl& link);

}  // namespace desktop
