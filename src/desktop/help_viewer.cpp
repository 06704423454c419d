#include "desktop/help_viewer.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <cstdlib>
#include <cstring>
#include <string>

#include "desktop/help_browser.h"
#include "desktop/help_file.h"

namespace desktop {
namespace {

// The process name (at most 15 bytes) and the X11 instance name.
constexpr const char* kProcessName = "velsora-help";
// A decoded picture of a help page needs no more than this, in MiB.
constexpr int kLargestPictureMegabytes = 64;

void Answer(const QString& line) {
  const QByteArray bytes = line.toUtf8() + '\n';
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, bytes.constData(), bytes.size());
}

class HelpViewer {
 public:
  explicit HelpViewer(const QFileInfo& file)
      : name_(file.fileName().toStdString()),
        folder_(file.path()),
        browser_(new HelpBrowser(folder_)),
        requests_(STDIN_FILENO, QSocketNotifier::Read) {
    window_.setWindowTitle(QStringLiteral("Velsora Help"));
    window_.resize(520, 440);
    auto* layout = new QVBoxLayout(&window_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    QObject::connect(&requests_, &QSocketNotifier::activated, [this] { ReadRequests(); });
    // Closed, it ends with the loop; the program must not ask it again meanwhile.
    QObject::connect(&window_, &QDialog::finished, [this] {
      leaving_ = true;
      Answer(QStringLiteral("closed"));
    });
  }

  // False when the file cannot be shown and no window is up.
  bool Present() {
    const HelpText help = ReadHelpFile(name_, {folder_.toStdString()});
    if (!help.error.isEmpty()) {
      Answer(QStringLiteral("message ") + help.error);
      return window_.isVisible();
    }
    if (help.html) {
      browser_->setHtml(help.text);
    } else {
      browser_->setPlainText(help.text);
    }
    window_.show();
    window_.raise();
    window_.activateWindow();
    // The whole page laid out at the window's width before the program hears of it.
    browser_->document()->setTextWidth(browser_->viewport()->width());
    browser_->document()->size();
    Answer(QStringLiteral("shown"));
    return true;
  }

 private:
  void ReadRequests() {
    char bytes[64];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n <= 0) {
      QCoreApplication::quit();  // the program has gone
      return;
    }
    // A busy viewer may find the request beside keys the user pressed before the program
    // asked (Escape, then F1 in the main window): those come first, so that a window
    // closed meanwhile is not shown and then closed. A round trip to the X server
    // brings in all it sent before the request; the notifier stays off meanwhile, so
    // that the request is not read again from within.
    requests_.setEnabled(false);
    QGuiApplication::sync();
    requests_.setEnabled(true);
    if (leaving_) {
      return;  // the program asks a new viewer once it hears "closed"
    }
    if (std::memchr(bytes, '\n', static_cast<std::size_t>(n)) != nullptr && !Present()) {
      QCoreApplication::quit();
    }
  }

  std::string name_;
  QString folder_;
  QDialog window_;
  HelpBrowser* browser_;  // owned by the window
  QSocketNotifier requests_;
  bool leaving_ = false;
};

}  // namespace

bool IsHelpViewerCommand(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], kHelpViewerOption) != 0) {
    return false;
  }
  const char* parent = std::getenv(kHelpViewerParentVariable);
  return parent != nullptr && std::to_string(getppid()) == parent;
}

int RunHelpViewer(const char* path) {
  const QFileInfo file(QString::fromLocal8Bit(path));
  // Not handed on to the programs that links start.
  unsetenv(kHelpViewerParentVariable);
  prctl(PR_SET_NAME, kProcessName);
  // Qt takes the X11 instance name from the first argument, the class and the name
  // that assistive technologies see from the application's name.
  char* arguments[] = {const_cast<char*>(kProcessName), nullptr};
  int count = 1;
  QCoreApplication::setApplicationName(QStringLiteral("Velsora Help"));
  QApplication qt(count, arguments);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QImageReader::setAllocationLimit(kLargestPictureMegabytes);
  HelpViewer viewer(file);
  if (!viewer.Present()) {
    return 0;
  }
  return QApplication::exec();
}

}  // namespace desktop
