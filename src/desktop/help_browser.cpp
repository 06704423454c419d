/*
 * Puts the help page's loads and clicks under the help folder's rules. The text browser calls
 * loadResource for what the page names, and ReadHelpResource decides whether bytes come back. A
 * click reaches Follow, which acts by KindOfHelpLink.
 */
#include "desktop/help_browser.h"

#include <QDesktopServices>
#include <QImage>
#include <QTextDocument>

#include "desktop/help_resources.h"

namespace desktop {
namespace {

constexpr int kBlankPictureSize = 16;

QImage BlankPicture() {
  QImage blank(kBlankPictureSize, kBlankPictureSize, QImage::Format_ARGB32);
  blank.fill(Qt::transparent);
  return blank;
}

}  // namespace

HelpBrowser::HelpBrowser(QString folder, QWidget* parent)
    : QTextBrowser(parent), folder_(std::move(folder)) {
  // With this off, a click only emits anchorClicked, so Follow alone decides what happens.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::Follow);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  const std::optional<QByteArray> bytes = ReadHelpResource(folder_, name);
  if (type == QTextDocument::ImageResource) {
    QImage picture = bytes ? QImage::fromData(*bytes) : QImage();
    return picture.isNull() ? BlankPicture() : picture;
  }
  if (type == QTextDocument::StyleSheetResource) {
    // A space parses as a sheet without rules.
    return bytes ? QString::fromUtf8(*bytes) : QString(u' ');
  }
  return bytes.value_or(QByteArray(" "));
}

void HelpBrowser::Follow(const QUrl& link) {
  switch (KindOfHelpLink(link)) {
    case HelpLink::External:
      QDesktopServices::openUrl(link);
      break;
    case HelpLink::InPage:
      // Decoded, so that "#a%20b" finds the anchor named "a b".
      scrollToAnchor(link.fragment(QUrl::FullyDecoded));
      break;
    case HelpLink::Nothing:
      break;
  }
}

}  // namespace desktop
