// The help window: one non-modal window, made on first use and raised on every later
// one, showing the help file's contents; or a message box saying why it cannot.
#include "vcl/help_window.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "vcl/application.h"
#include "vcl/forms.h"
#include "vcl/internal/help_file.h"

namespace vcl {
namespace {

const QString kHelpTitle = QStringLiteral("Velsora Help");

QWidget* MainWindow() {
  TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
  return main != nullptr ? main->Handle() : nullptr;
}

// Owned by the main window, so that it goes with it; made again for another owner.
QTextBrowser* HelpBrowser(QWidget* owner) {
  static QPointer<QDialog> window;
  if (window == nullptr || window->parentWidget() != owner) {
    delete window;
    window = new QDialog(owner);
    window->setWindowTitle(kHelpTitle);
    window->resize(520, 440);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QTextBrowser);
  }
  return window->findChild<QTextBrowser*>();
}

}  // namespace

void ShowHelpContents(const std::string& helpFile) {
  QWidget* owner = MainWindow();
  const HelpText help = ReadHelpFile(helpFile, HelpDirectories());
  if (!help.error.isEmpty()) {
    QMessageBox::warning(owner, kHelpTitle, help.error);
    return;
  }
  QTextBrowser* browser = HelpBrowser(owner);
  if (help.html) {
    browser->setHtml(help.text);
  } else {
    browser->setPlainText(help.text);
  }
  QWidget* window = browser->window();
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace vcl
