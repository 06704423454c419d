// The periodic timer on a precise Qt timer: the alarm tone switches at every tick, so the
// ticks are its rhythm. A coarse timer moves each tick by up to 5% to meet a round
// fraction of the second, which stretched the first beeps of a ring by up to 30 ms; the
// one timer of the program has nothing to batch its wake-ups with, so precision costs
// none.
#include "vcl/timer.h"

#include <QTimer>

#include "vcl/internal/dispatch.h"
#include "vcl/services.h"

namespace vcl {

// The Qt timer behind a TTimer and its tick; it knows nothing of the timer resource,
// which TTimer asks for before starting it.
class TTimer::Engine {
 public:
  explicit Engine(TTimer& owner) {
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&owner] {
      // Belt and braces: a tick that was under way when the timer stopped is dropped.
      if (owner.enabled_) {
        DispatchEvent(owner.OnTimer, static_cast<TObject*>(&owner));
      }
    });
  }
  // An interval of 0 gives no ticks at all, rather than a tick at every idle moment.
  void Run(int interval) {
    if (interval > 0) {
      timer.start(interval);
    } else {
      timer.stop();
    }
  }
  QTimer timer;
};

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), engine_(std::make_unique<Engine>(*this)) {
  // Made enabled; refused, it starts out disabled rather than fail half-way through
  // building its owner.
  enabled_ = Services().timerAvailable();
  if (enabled_) {
    engine_->Run(interval_);
  }
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;
  }
  if (enabled) {
    Start();
  } else {
    Stop();
  }
}

void TTimer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) {
    return;
  }
  interval_ = milliseconds;
  if (enabled_) {
    engine_->Run(interval_);
  }
}

void TTimer::Start() {
  if (!Services().timerAvailable()) {
    throw EOutOfResources("Not enough timers available");
  }
  enabled_ = true;
  engine_->Run(interval_);
}

void TTimer::Stop() {
  enabled_ = false;
  engine_->timer.stop();
}

}  // namespace vcl
