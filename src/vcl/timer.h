#pragma once
// The periodic timer. Enabling it asks the platform for a timer resource and raises
// EOutOfResources("Not enough timers available") when none is given; disabling it
// guarantees that no tick comes after SetEnabled(false) returns.

#include <memory>

#include "vcl/components.h"

namespace vcl {

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  // Runs through the application's dispatch point at every tick.
  TNotifyEvent OnTimer;

 private:
  class Engine;
  void Start();
  void Stop();
  std::unique_ptr<Engine> engine_;
  bool enabled_ = true;
  int interval_ = 1000;
};

}  // namespace vcl
