// The runtime's event loop: the start-up callback, one pass (wait for an
// event, handle it, fire the timers due, present what changed) and the next
// deadline the loop waits for.
#include <algorithm>
#include <cctype>
#include <vector>

#include "framework/application.h"
#include "framework/menu.h"
#include "framework/timer.h"
#include "framework/window.h"

namespace fw {

// Only stores the callback; it runs at the start of the first RunEventLoop or RunOnce.
void Runtime::Initialise(std::function<void()> startup) { startup_ = std::move(startup); }

void Runtime::RunStartup() {
  if (!startup_) return;
  // startup_ is emptied before the call, so a startup that itself calls RunOnce does not run the
  // callback a second time.
  auto startup = std::move(startup_);
  startup_ = nullptr;
  startup();
}

void Runtime::RunEventLoop() {
  RunStartup();
  // Painting before the first wait shows the windows without waiting for an event.
  UpdateWindows();
  while (!quit_requested_) RunOnce(NextDeadline());
}

void Runtime::RunOnce(std::optional<std::int64_t> deadline_us) {
  RunStartup();
  if (!quit_requested_) {
    if (auto event = backend_->WaitEvent(deadline_us)) Dispatch(*event);
    if (!quit_requested_) FireDueTimers();
  }
  UpdateWindows();
  // closed_ is emptied only after dispatch, timers and painting have all finished.
  closed_.clear();
}

Window* Runtime::Target(Window* window) const {
  // A null window means the last entry of windows_; any other pointer counts only while it is
  // still listed and open, since a handler earlier in the pass may have closed it.
  if (!window) return windows_.empty() ? nullptr : windows_.back().get();
  for (const auto& w : windows_)
    if (w.get() == window && w->open_) return window;
  return nullptr;  // closed meanwhile
}

void Runtime::Dispatch(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  // Quit and menu choices need no window, so they are handled before the target lookup.
  if (event.kind == Kind::Quit) {
    Quit(0);
    return;
  }
  if (event.kind == Kind::MenuChosen) {
    if (event.menu && event.menu->Enabled) event.menu->Choose();
    return;
  }
  Window* window = Target(event.window);
  if (!window) return;
  switch (event.kind) {
    case Kind::MouseMove:
    case Kind::MouseDown:
    case Kind::MouseUp:
      window->DispatchPointer(event.kind, event.x, event.y);
      break;
    case Kind::Key: {
      if (event.command) {
        MenuBar* bar = window->MenuBar ? window->MenuBar.get()
                       : app_          ? app_->MenuBar.get()
                                       : nullptr;
        std::string key = event.text;
        // Shortcuts are matched in lower case, so "S" finds the item whose shortcut is "s"; the
        // window's own menu bar wins over the application's. A matched but disabled item still
        // swallows the key.
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (MenuItem* item = bar ? bar->FindShortcut(key) : nullptr) {
          if (item->Enabled) item->Choose();
          break;
        }
      }
      window->HandleKey(event.text, event.command);
      break;
    }
    case Kind::CloseWindow:
      window->Event_Close();
      // Quitting closes every window at the end anyway; otherwise this one closes now.
      if (!quit_requested_) CloseWindow(*window);
      break;
    case Kind::Expose:
      window->Refresh();
      break;
    case Kind::Moved:
      window->HandleMoved(event.x, event.y);
      break;
    // Both kinds returned above; they are listed so the switch names every kind.
    case Kind::MenuChosen:
    case Kind::Quit:
      break;
  }
}

void Runtime::FireDueTimers() {
  const std::int64_t now = backend_->NowMicros();
  // A handler may make or destroy timers: walk a copy and skip the departed.
  const std::vector<Timer*> timers = timers_;
  for (Timer* timer : timers) {
    if (quit_requested_) return;
    // Skips timers that an earlier handler in this pass removed from timers_.
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) continue;
    if (!timer->FireIfDue(now) || !timer_observer_) continue;
    // The Action may have destroyed its own timer.
    if (std::find(timers_.begin(), timers_.end(), timer) != timers_.end())
      timer_observer_(*timer, now);
  }
}

void Runtime::UpdateWindows(bool force_present) {
  const std::int64_t now = backend_->NowMicros();
  const std::int64_t interval = backend_->PresentIntervalMicros();
  // Throttles presenting: with interval 16000, last present 100000 and now 110000, 10000 < 16000,
  // so nothing is painted and present_pending_ makes NextDeadline wake at 116000. A zero interval
  // or force_present always paints.
  if (!force_present && interval > 0 && now - last_present_us_ < interval) {
    present_pending_ = std::any_of(windows_.begin(), windows_.end(),
                                   [](const auto& w) { return w->open_ && w->NeedsUpdate(); });
    return;
  }
  present_pending_ = false;
  // Painting may run handlers that open or close windows: walk a copy.
  std::vector<Window*> windows;
  for (const auto& w : windows_) windows.push_back(w.get());
  for (Window* window : windows) {
    if (!Target(window) || !window->NeedsUpdate()) continue;
    std::vector<Rect> rects = window->Update();
    // Empty rects means nothing visible changed; Update may also have closed the window.
    if (rects.empty() || !Target(window)) continue;
    backend_->Present(*window, rects);
    last_present_us_ = now;
  }
}

std::optional<std::int64_t> Runtime::NextDeadline() {
  std::optional<std::int64_t> deadline;
  auto earliest = [&](std::int64_t t) { deadline = deadline ? std::min(*deadline, t) : t; };
  for (Timer* timer : timers_)
    if (timer->Enabled() && timer->Mode != 0) earliest(timer->DueMicros());
  if (present_pending_) earliest(last_present_us_ + backend_->PresentIntervalMicros());
  return deadline;
}

}  // namespace fw
