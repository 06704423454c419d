#include "desktop/help_process.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>

#include "desktop/help_viewer.h"

namespace desktop {
namespace {

// Help shows, or a message comes, within 5 s of the request.
constexpr int kAnswerMilliseconds = 4000;
// Enough for any help page many times over; a page that needs more is ended.
constexpr rlim_t kViewerCpuSeconds = 60;
#if !defined(__SANITIZE_ADDRESS__)
constexpr rlim_t kViewerAddressSpace = rlim_t{2} << 30;
#endif
constexpr int kViewerNiceness = 10;
constexpr qint64 kLongestAnswer = 1024;

void Limit(int resource, rlim_t value) {
  const rlimit limit{value, value};
  setrlimit(resource, &limit);
}

// Runs in the child between fork and exec: system calls only.
void PrepareViewer(pid_t program) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != program) {
    _exit(1);  // the program ended before the request took effect
  }
  Limit(RLIMIT_CPU, kViewerCpuSeconds);
  Limit(RLIMIT_CORE, 0);
#if !defined(__SANITIZE_ADDRESS__)
  // The sanitizer's shadow memory takes terabytes of address space.
  Limit(RLIMIT_AS, kViewerAddressSpace);
#endif
  setpriority(PRIO_PROCESS, 0, kViewerNiceness);
}

}  // namespace

HelpViewerProcess::HelpViewerProcess(QString program, Message message, QObject* parent)
    : QObject(parent), program_(std::move(program)), message_(std::move(message)) {
  deadline_.setSingleShot(true);
  deadline_.setInterval(kAnswerMilliseconds);
  connect(&deadline_, &QTimer::timeout, this, &HelpViewerProcess::GiveUp);
}

HelpViewerProcess::~HelpViewerProcess() {
  if (process_ != nullptr) {
    process_->disconnect(this);
    process_->kill();
    process_->waitForFinished(1000);
  }
}

void HelpViewerProcess::Show(const QString& path, const QString& name) {
  name_ = name;
  shown_ = false;
  if (process_ == nullptr) {
    Start(path);
  } else {
    process_->write("show\n");
  }
  deadline_.start();
}

void HelpViewerProcess::Start(const QString& path) {
  auto* process = new QProcess(this);
  process_ = process;
  process->setProgram(program_);
  process->setArguments({QString::fromLatin1(kHelpViewerOption), path});
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const pid_t program = getpid();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kHelpViewerParentVariable), QString::number(program));
  process->setProcessEnvironment(environment);
  process->setChildProcessModifier([program] { PrepareViewer(program); });
  connect(process, &QProcess::readyReadStandardOutput, this, &HelpViewerProcess::ReadAnswers);
  connect(process, &QProcess::finished, this, [this, process](int, QProcess::ExitStatus status) {
    Ended(process, status == QProcess::CrashExit);
  });
  connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) {
      Ended(process, true);
    }
  });
  process->start(QIODevice::ReadWrite);
}

void HelpViewerProcess::ReadAnswers() {
  while (process_ != nullptr && process_->canReadLine()) {
    const QString answer = QString::fromUtf8(process_->readLine(kLongestAnswer)).trimmed();
    if (answer == u"shown") {
      deadline_.stop();
      shown_ = true;
    } else if (answer.startsWith(u"message ")) {
      deadline_.stop();
      message_(answer.mid(8));
    }
  }
}

void HelpViewerProcess::GiveUp() {
  if (process_ == nullptr) {
    return;
  }
  QProcess* process = process_;
  process_ = nullptr;
  process->disconnect(this);
  process->kill();
  connect(process, &QProcess::finished, process, &QObject::deleteLater);
  message_(QStringLiteral("The help file %1 could not be shown in time.").arg(name_));
}

void HelpViewerProcess::Ended(QProcess* process, bool crashed) {
  if (process != process_) {
    return;
  }
  process_ = nullptr;
  process->disconnect(this);
  process->deleteLater();
  if (crashed || deadline_.isActive()) {  // gone without an answer
    deadline_.stop();
    message_(
        QStringLiteral("The help file %1 could not be shown: the help viewer stopped.").arg(name_));
  }
}

}  // namespace desktop
