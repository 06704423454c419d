#pragma once
// The browser of the help viewer: a read-only text browser whose pictures and style
// sheets come only from the help file's folder (ReadHelpResource) and whose links never
// replace the page: web and mail links go to the desktop's handler, "#name" links move
// within the page, all others do nothing. It does not find or read the help file.

#include <QTextBrowser>

namespace desktop {

class HelpBrowser : public QTextBrowser {
 public:
  // Resources are read from `folder`, the help file's own.
  explicit HelpBrowser(QString folder, QWidget* parent = nullptr);

  // Always a value, never a null one: for a null one Qt would read the name as a path
  // itself. A picture that is refused or cannot be decoded shows as a blank square.
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  void Follow(const QUrl& link);
  QString folder_;
};

}  // namespace desktop
