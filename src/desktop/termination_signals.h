#pragma once
// Signals while a tone may sound. SIGTERM, SIGINT and SIGHUP end the program the way
// File > Exit does: the handler runs the caller's hook (the tone off at once) and puts
// one byte into a pipe; the GUI thread reads it, closes any message box and then the
// main window, and the message loop ends as it does after Exit (also while an error box
// runs its own loop, and before the main window is shown). Every other signal whose
// default action ends the process (SIGQUIT, SIGUSR1, SIGALRM, SIGSEGV, SIGABRT, ...)
// runs the hook and then takes the action the program was started with: the default,
// a core dump where that is the default. The stop signals (SIGTSTP, SIGTTIN, SIGTTOU)
// run the hook and stop the program as their default does; once it is continued, the
// GUI thread runs the caller's `resumed`. SIGSTOP and SIGKILL cannot be caught: the
// tone is as it was. Handlers do only what is safe there; nothing here cleans up the
// rest of the program.

#include <functional>

namespace desktop {

// Work that is safe inside a signal handler.
using SignalHook = void (*)() noexcept;

// Catches the signals from now on, each running `atOnce` first; a signal that the
// program was started with ignored (nohup) stays ignored. A second closing signal
// while the window closes ends the program at once. When no pipe can be made (no
// descriptor left), says so once on standard error, and SIGTERM, SIGINT and SIGHUP
// end the program as the other signals do. Qt must be running.
void CatchTerminationSignals(SignalHook atOnce, std::function<void()> resumed);

// Ends the program by the closing signal that came, with its default action, so that
// the shell sees how it ended; returns when none came.
void EndByTerminationSignal();

}  // namespace desktop
