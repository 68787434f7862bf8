// Timer: absolute deadlines on the runtime's clock.
#include "framework/timer.h"

#include <algorithm>

#include "framework/application.h"

namespace fw {

namespace {

// A timer that has fallen this far behind (a stalled loop) starts afresh
// instead of firing a burst to catch up.
constexpr std::int64_t kMaxLagMicros = 100'000;

// A period below one millisecond would keep the loop firing forever.
std::int64_t PeriodMicros(int period_ms) { return std::max(period_ms, 1) * std::int64_t{1000}; }

}  // namespace

Timer::Timer() {
  if (Runtime::Running()) Runtime::Current().AddTimer(this);
}

Timer::~Timer() {
  if (Runtime::Running()) Runtime::Current().RemoveTimer(this);
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled && Runtime::Running())
    due_us_ = Runtime::Current().NowMicros() + PeriodMicros(Period);
}

bool Timer::FireIfDue(std::int64_t now_us) {
  if (!enabled_ || Mode == 0 || now_us < due_us_) return false;
  if (Mode == 1) {
    enabled_ = false;
  } else {
    due_us_ += PeriodMicros(Period);
    if (now_us - due_us_ > kMaxLagMicros) due_us_ = now_us + PeriodMicros(Period);
  }
  // Action may switch the timer off or on again; that wins over the schedule above.
  Action();
  return true;
}

}  // namespace fw
