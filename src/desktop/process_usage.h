#pragma once
// How far another process has got, from /proc: the processor time it has used, and
// whether it is running or waiting for a processor. It does not say what the process
// does with that time.

#include <sys/types.h>

#include <chrono>
#include <optional>

namespace desktop {

struct ProcessUsage {
  std::chrono::milliseconds processor;  // user and system time of all its threads
  bool runnable;                        // its main thread runs or waits to run
};

// None when the process is gone or its record cannot be read.
std::optional<ProcessUsage> ReadProcessUsage(pid_t pid);

}  // namespace desktop
