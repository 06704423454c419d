#pragma once
// SIGTERM, SIGINT and SIGHUP end the program the way File > Exit does. The handler does
// only what is safe there: the caller's hook (the tone off at once) and one byte into a
// pipe. The GUI thread reads the pipe, closes any message box and then the main window,
// and the message loop ends as it does after Exit; this works while an error box runs
// its own loop, and before the main window is shown. Nothing here cleans up the rest.

namespace desktop {

// Work that is safe inside a signal handler.
using SignalHook = void (*)() noexcept;

// Catches the three signals from now on, each running `atOnce` first; a signal that the
// program was started with ignored (nohup) stays ignored. A second signal while the
// window closes ends the program at once. Qt must be running.
void CatchTerminationSignals(SignalHook atOnce);

// The first of the signals that came; 0 when none did.
int TerminationSignal();

// Ends the program by the signal that came, with its default action, so that the shell
// sees how it ended; returns when none came.
void EndByTerminationSignal();

}  // namespace desktop
