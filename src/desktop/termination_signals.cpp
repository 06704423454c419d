#include "desktop/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cerrno>
#include <csignal>

#include "vcl/application.h"
#include "vcl/forms.h"

namespace desktop {

using vcl::Application;
using vcl::TForm;
namespace {

constexpr int kCaught[] = {SIGTERM, SIGINT, SIGHUP};

// Shared with the handler: lock-free atomics and a sig_atomic_t only.
std::atomic<SignalHook> atOnceHook{nullptr};
std::atomic<int> wakeFd{-1};
volatile std::sig_atomic_t received = 0;

void RestoreDefault(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

void OnTerminationSignal(int signal) {
  const int savedErrno = errno;
  if (const SignalHook hook = atOnceHook.load()) {
    hook();
  }
  if (received != 0) {
    // Asked again while closing: end now. The signal stays blocked until the handler
    // returns, and then takes its default action.
    RestoreDefault(signal);
    raise(signal);
  } else {
    received = signal;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wakeFd.load(), &byte, 1);
  }
  errno = savedErrno;
}

// Every message box first, so that its own loop ends; then the main window, once it
// is shown. False while there is no shown main window to close yet.
bool CloseWindows() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->isModal()) {
      if (auto* dialog = qobject_cast<QDialog*>(widget)) {
        dialog->reject();
      } else {
        widget->close();
      }
    }
  }
  TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
  if (main == nullptr || !main->Handle()->isVisible()) {
    return false;
  }
  main->Close();
  return true;
}

void Install(int signal) {
  struct sigaction old {};
  sigaction(signal, nullptr, &old);
  if (old.sa_handler == SIG_IGN) {
    return;
  }
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  for (const int other : kCaught) {
    sigaddset(&action.sa_mask, other);
  }
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void CatchTerminationSignals(SignalHook atOnce) {
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
    return;  // the signals keep their default action
  }
  QCoreApplication* qt = QCoreApplication::instance();
  auto* notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read, qt);
  // Retried at every turn of the loop until the main window is there to close: a
  // signal can come while FormCreate's error box is up, before the window is shown.
  auto* closer = new QTimer(qt);
  closer->setInterval(0);
  QObject::connect(closer, &QTimer::timeout, closer, [closer] {
    if (CloseWindows()) {
      closer->stop();
    }
  });
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [fd = fds[0], closer] {
    char bytes[16];
    while (read(fd, bytes, sizeof bytes) > 0) {
    }
    closer->start();
  });
  atOnceHook.store(atOnce);
  wakeFd.store(fds[1]);
  for (const int signal : kCaught) {
    Install(signal);
  }
}

int TerminationSignal() {
  return received;
}

void EndByTerminationSignal() {
  const int signal = received;
  if (signal == 0) {
    return;
  }
  RestoreDefault(signal);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
}

}  // namespace desktop
