#pragma once
// The platform services a test replaces: the tick, the time of day, the error box, the
// help engine, the timer resource and whether a screen reader listens. Each starts out
// as the real one.

#include <cstdint>
#include <functional>
#include <string>

#include "vcl/clock.h"

class QAccessibleEvent;

namespace vcl {

struct PlatformServices {
  std::function<std::uint32_t()> tickCount;
  std::function<TimeOfDay()> timeOfDay;
  // Modal error box: caption, and the message with its full stop already appended.
  std::function<void(const std::string& caption, const std::string& message)> errorBox;
  // The help command for a help file (command 3 = contents).
  std::function<void(const std::string& helpFile, int command, std::int32_t data)> helpEngine;
  // False refuses the periodic timer resource.
  std::function<bool()> timerAvailable;
  // Assistive technology: whether a reader listens (changes are told only then), and
  // the telling of a change to it.
  std::function<bool()> readerListening;
  std::function<void(QAccessibleEvent& change)> tellReader;
};

// The real services.
PlatformServices RealServices();

// The services in force.
PlatformServices& Services();

// Replaces the services for its lifetime and puts the earlier ones back afterwards.
class ScopedServices {
 public:
  explicit ScopedServices(PlatformServices replacement);
  ~ScopedServices();
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

 private:
  PlatformServices saved_;
};

}  // namespace vcl
