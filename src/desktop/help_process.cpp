#include "desktop/help_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <filesystem>

#include "desktop/help_viewer.h"
#include "desktop/process_usage.h"

namespace desktop {
namespace {

// Help shows, or a message comes, once the viewer has had this much processor time for
// the request, or has stood this long neither running nor waiting to run: within 5 s
// on a machine with a processor to spare.
constexpr std::chrono::milliseconds kAnswerProcessorTime{4000};
constexpr qint64 kLongestStandMilliseconds = 4000;
// However loaded the machine, the user hears within a minute.
constexpr qint64 kLongestWaitMilliseconds = 60000;
constexpr int kWatchMilliseconds = 100;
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
void PrepareViewer(pid_t program, int folder) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != program) {
    _exit(1);  // the program ended before the request took effect
  }
  if (fchdir(folder) != 0) {
    _exit(1);  // the folder has gone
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
  watch_.setInterval(kWatchMilliseconds);
  connect(&watch_, &QTimer::timeout, this, &HelpViewerProcess::Watch);
}

HelpViewerProcess::~HelpViewerProcess() {
  if (process_ != nullptr) {
    process_->disconnect(this);
    process_->kill();
    process_->waitForFinished(1000);
  }
}

void HelpViewerProcess::Show(const std::string& path, const QString& name) {
  path_ = path;
  name_ = name;
  shown_ = false;
  startedAgain_ = false;
  processorAtRequest_ = std::chrono::milliseconds(0);
  if (process_ == nullptr) {
    Start();
  } else {
    if (const std::optional<ProcessUsage> usage =
            ReadProcessUsage(static_cast<pid_t>(process_->processId()))) {
      processorAtRequest_ = usage->processor;
    }
    process_->write("show\n");
    ++unanswered_;
  }
  processorSeen_ = processorAtRequest_;
  waited_.start();
  stood_.start();
  watch_.start();
}

void HelpViewerProcess::Start() {
  auto* process = new QProcess(this);
  process_ = process;
  unanswered_ = 1;  // it shows the file once started
  process->setProgram(program_);
  const std::filesystem::path path(path_);
  const std::filesystem::path where = path.has_parent_path() ? path.parent_path() : ".";
  const int folder = open(where.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  process->setArguments(
      {QString::fromLatin1(kHelpViewerOption), QString::fromLocal8Bit(path.filename().string())});
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const pid_t program = getpid();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kHelpViewerParentVariable), QString::number(program));
  process->setProcessEnvironment(environment);
  process->setChildProcessModifier([program, folder] { PrepareViewer(program, folder); });
  connect(process, &QProcess::readyReadStandardOutput, this, &HelpViewerProcess::ReadAnswers);
  connect(process, &QProcess::finished, this,
          [this, process](int code, QProcess::ExitStatus status) {
            Ended(process, status == QProcess::NormalExit && code == 0);
          });
  connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) {
      Ended(process, false);
    }
  });
  process->start(QIODevice::ReadWrite);
  if (folder >= 0) {
    close(folder);  // the child has its own
  }
}

void HelpViewerProcess::ReadAnswers() {
  while (process_ != nullptr && process_->canReadLine()) {
    const QString answer = QString::fromUtf8(process_->readLine(kLongestAnswer)).trimmed();
    if (answer == u"shown") {
      Answered();
      shown_ = unanswered_ == 0;
    } else if (answer.startsWith(u"message ")) {
      Answered();
      message_(answer.mid(8));
    } else if (answer == u"closed") {
      Leave(process_);
    }
  }
}

void HelpViewerProcess::Answered() {
  if (unanswered_ > 0) {
    --unanswered_;
  }
  if (unanswered_ == 0) {
    watch_.stop();
  }
}

// Counts only the time the viewer had: a loaded machine gives it little.
void HelpViewerProcess::Watch() {
  if (process_ == nullptr) {
    return;
  }
  const std::optional<ProcessUsage> usage =
      ReadProcessUsage(static_cast<pid_t>(process_->processId()));
  if (usage && (usage->runnable || usage->processor > processorSeen_)) {
    processorSeen_ = usage->processor;
    stood_.start();
  }
  if (processorSeen_ - processorAtRequest_ >= kAnswerProcessorTime ||
      stood_.elapsed() >= kLongestStandMilliseconds ||
      waited_.elapsed() >= kLongestWaitMilliseconds) {
    GiveUp();
  }
}

void HelpViewerProcess::GiveUp() {
  watch_.stop();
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

// The viewer's window has closed and it ends by itself; a request it may have been
// sent meanwhile goes to a new one.
void HelpViewerProcess::Leave(QProcess* process) {
  process_ = nullptr;
  process->disconnect(this);
  connect(process, &QProcess::finished, process, &QObject::deleteLater);
  if (watch_.isActive()) {
    Start();
  }
}

void HelpViewerProcess::Ended(QProcess* process, bool normally) {
  if (process != process_) {
    return;
  }
  process_ = nullptr;
  process->disconnect(this);
  process->deleteLater();
  if (!watch_.isActive()) {
    return;  // answered
  }
  if (normally && !startedAgain_) {
    // It ended as a closed viewer does, before it saw the request.
    startedAgain_ = true;
    Start();
    return;
  }
  watch_.stop();
  message_(
      QStringLiteral("The help file %1 could not be shown: the help viewer stopped.").arg(name_));
}

}  // namespace desktop
