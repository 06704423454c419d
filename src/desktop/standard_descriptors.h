#pragma once
// Standard input, output and error that the program was started without. A launcher
// may close them (2>&-); the next file or connection opened would then take their
// number and receive every warning line meant for standard error. And standard output
// or error into a pipe whose reader has gone (velsora 2>&1 | true): a write there fails
// and its text is dropped, instead of SIGPIPE ending the program.

namespace desktop {

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null. The first thing
// main does, before anything else can open a descriptor; changes nothing that is open.
void OpenClosedStandardDescriptors() noexcept;

// From now on a write into a broken pipe, from any thread, fails with EPIPE. SIGPIPE is
// caught by a handler that does nothing rather than ignored: a program started from
// this one gets its default action back, as programs expect.
void KeepBrokenPipesFromEnding() noexcept;

}  // namespace desktop
