#include "desktop/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "vcl/application.h"
#include "vcl/forms.h"

namespace desktop {

using vcl::Application;
using vcl::TForm;
namespace {

constexpr int kClosing[] = {SIGTERM, SIGINT, SIGHUP};
// signal(7): the other catchable signals whose default action ends the process.
constexpr int kEnding[] = {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
                           SIGXCPU, SIGXFSZ, SIGIO,   SIGPWR,  SIGSTKFLT, SIGSYS,
                           SIGABRT, SIGTRAP, SIGSEGV, SIGBUS,  SIGFPE,    SIGILL};
// Raised by the kernel for an instruction that faulted: returning runs it again.
constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr int kStopping[] = {SIGTSTP, SIGTTIN, SIGTTOU};

// The bytes a handler puts into the pipe.
constexpr char kClose = 1;
constexpr char kResumed = 2;

// Shared with the handlers: lock-free atomics, a sig_atomic_t, and the actions the
// program was started with, written before any handler is installed.
std::atomic<SignalHook> atOnceHook{nullptr};
std::atomic<int> wakeFd{-1};
volatile std::sig_atomic_t received = 0;
struct sigaction startedWith[NSIG];

template <std::size_t N>
bool Among(int signal, const int (&group)[N]) {
  return std::find(std::begin(group), std::end(group), signal) != std::end(group);
}

void RunHook() {
  if (const SignalHook hook = atOnceHook.load()) {
    hook();
  }
}

void Wake(char byte) {
  [[maybe_unused]] const ssize_t written = write(wakeFd.load(), &byte, 1);
}

void RestoreDefault(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

// Takes the signal's default action now, also from inside its own handler, where it
// is blocked.
void RaiseWithDefault(int signal) {
  RestoreDefault(signal);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
}

void OnClosingSignal(int signal) {
  const int savedErrno = errno;
  RunHook();
  if (received != 0) {
    // Asked again while closing: end now. The signal stays blocked until the handler
    // returns, and then takes its default action.
    RestoreDefault(signal);
    raise(signal);
  } else {
    received = signal;
    Wake(kClose);
  }
  errno = savedErrno;
}

// The action the program was started with, once the tone is off: raised again, to
// arrive when the handler returns; a fault of the kernel's comes again by itself, with
// its own address for whatever handles it then (a sanitizer's report).
void OnEndingSignal(int signal, siginfo_t* info, void*) {
  const int savedErrno = errno;
  RunHook();
  sigaction(signal, &startedWith[signal], nullptr);
  if (!Among(signal, kFaults) || info->si_code <= 0) {
    raise(signal);
  }
  errno = savedErrno;
}

// Stops as the default does (which a process group without a parent to continue it
// ignores), then lets the GUI thread know that the program runs again.
void OnStoppingSignal(int signal) {
  const int savedErrno = errno;
  RunHook();
  struct sigaction mine {};
  sigaction(signal, nullptr, &mine);
  RaiseWithDefault(signal);
  sigaction(signal, &mine, nullptr);
  Wake(kResumed);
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

// Catches the signal with the action unless the program was started with it ignored.
// Every caught signal but the faults is held back while a handler runs.
void Catch(int signal, struct sigaction action) {
  sigaction(signal, nullptr, &startedWith[signal]);
  if (startedWith[signal].sa_handler == SIG_IGN) {
    return;
  }
  sigemptyset(&action.sa_mask);
  for (const int other : kClosing) {
    sigaddset(&action.sa_mask, other);
  }
  for (const int other : kEnding) {
    if (!Among(other, kFaults)) {
      sigaddset(&action.sa_mask, other);
    }
  }
  for (const int other : kStopping) {
    sigaddset(&action.sa_mask, other);
  }
  action.sa_flags |= SA_RESTART;
  sigaction(signal, &action, nullptr);
}

void Catch(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  Catch(signal, action);
}

void CatchEnding(int signal) {
  struct sigaction action {};
  action.sa_sigaction = OnEndingSignal;
  action.sa_flags = SA_SIGINFO;
  Catch(signal, action);
}

// What the handlers have put into the pipe since it was last read.
std::string Drain(int fd) {
  std::string bytes;
  char chunk[16];
  ssize_t n = 0;
  while ((n = read(fd, chunk, sizeof chunk)) > 0) {
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return bytes;
}

// The GUI thread's side of the pipe: closing, and running `resumed` after a stop.
void WatchPipe(int fd, std::function<void()> resumed) {
  QCoreApplication* qt = QCoreApplication::instance();
  auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, qt);
  // Retried at every turn of the loop until the main window is there to close: a
  // signal can come while FormCreate's error box is up, before the window is shown.
  auto* closer = new QTimer(qt);
  closer->setInterval(0);
  QObject::connect(closer, &QTimer::timeout, closer, [closer] {
    if (CloseWindows()) {
      closer->stop();
    }
  });
  QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                   [fd, closer, resumed = std::move(resumed)] {
                     const std::string bytes = Drain(fd);
                     if (bytes.find(kResumed) != std::string::npos && resumed) {
                       resumed();
                     }
                     if (bytes.find(kClose) != std::string::npos) {
                       closer->start();
                     }
                   });
}

}  // namespace

void CatchTerminationSignals(SignalHook atOnce, std::function<void()> resumed) {
  atOnceHook.store(atOnce);
  int fds[2];
  const bool piped = pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0;
  if (piped) {
    WatchPipe(fds[0], std::move(resumed));
    wakeFd.store(fds[1]);
  } else {
    std::fprintf(stderr,
                 "velsora: SIGTERM, SIGINT and SIGHUP will end the program without closing "
                 "its window: no pipe for them: %s\n",
                 std::strerror(errno));
  }
  for (const int signal : kClosing) {
    if (piped) {
      Catch(signal, OnClosingSignal);
    } else {
      CatchEnding(signal);
    }
  }
  for (const int signal : kEnding) {
    CatchEnding(signal);
  }
  for (const int signal : kStopping) {
    Catch(signal, OnStoppingSignal);
  }
}

void EndByTerminationSignal() {
  const int signal = received;
  if (signal == 0) {
    return;
  }
  RaiseWithDefault(signal);
}

}  // namespace desktop
