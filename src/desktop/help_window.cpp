// The help command: finds the file and hands it to the one help viewer process, made on
// first use and asked again on every later one; its messages come in a message box.
#include "desktop/help_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "desktop/help_file.h"
#include "desktop/help_process.h"
#include "vcl/application.h"
#include "vcl/forms.h"
#include "vcl/internal/qt_look.h"

namespace desktop {

using vcl::Application;
using vcl::TForm;
using vcl::ToQString;
namespace {

QWidget* MainWindow() {
  TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
  return main != nullptr ? main->Handle() : nullptr;
}

// Shown from the loop, never from inside the viewer's signals.
void ShowHelpMessage(const QString& text) {
  QMetaObject::invokeMethod(
      qApp,
      [text] {
        QPointer<QWidget> owner = MainWindow();
        QMessageBox::warning(owner, QStringLiteral("Velsora Help"), text);
      },
      Qt::QueuedConnection);
}

// The program itself, started again as the viewer; gone when the loop ends.
HelpViewerProcess& Viewer() {
  static QPointer<HelpViewerProcess> viewer;
  if (viewer == nullptr) {
    viewer = new HelpViewerProcess(QStringLiteral("/proc/self/exe"), ShowHelpMessage, qApp);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, viewer, [] { delete viewer; });
  }
  return *viewer;
}

}  // namespace

void ShowHelpContents(const std::string& helpFile) {
  const std::optional<std::string> path = FindHelpFile(helpFile, HelpDirectories());
  if (!path) {
    ShowHelpMessage(MissingHelpFileMessage(helpFile));
    return;
  }
  Viewer().Show(*path, ToQString(helpFile));
}

}  // namespace desktop
