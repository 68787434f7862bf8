#pragma once
// Timer: raises Action once per Period (milliseconds) while Enabled.
// Mode 0 off, 1 single (disables itself after one Action), 2 repeating.
// The event loop drives it against a monotonic clock with absolute deadlines:
// the next due time is the previous due time plus the period, so the rate
// holds without drift.
#include <cstdint>

#include "control.h"

namespace fw {

class Timer;

// A timer's event, raised once per period.
inline constexpr Event<Timer, void()> Action{"Action"};

class Timer : public Control {
 public:
  // Binds a handler to the timer's event.
  template <class R, class... Args, HandlerOf<R, Args...> F>
  void AddHandler(const Event<Timer, R(Args...)>& event, F&& handler) {
    Bind(event, std::forward<F>(handler));
  }

  Timer();
  ~Timer() override;

  int Mode = 2;
  int Period = 1000;

  bool Enabled() const { return enabled_; }
  // Enabling starts a fresh period from now; disabling stops the next Action.
  void SetEnabled(bool enabled);

  // The Action event; the default raises the instance's Action handler.
  virtual void Action() { RaiseEvent(fw::Action); }

  // Event loop side.
  std::int64_t DueMicros() const { return due_us_; }
  // Runs Action if due at `now_us` and schedules the next one; true when it ran.
  bool FireIfDue(std::int64_t now_us);

 private:
  bool enabled_ = false;
  std::int64_t due_us_ = 0;
};

}  // namespace fw
