// The runtime: application object, windows, timers and the event loop.
#include "framework/application.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <typeinfo>

#include "framework/exceptions.h"
#include "framework/folder_item.h"
#include "framework/menu.h"
#include "framework/resource_fork.h"
#include "framework/timer.h"
#include "framework/window.h"

namespace fw {

namespace {

Runtime* current_runtime = nullptr;

std::string Demangle(const char* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                             std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace

// --- Application ---------------------------------------------------------------

std::unique_ptr<FolderItem> Application::ExecutableFile() const {
  if (!Runtime::Running()) return nullptr;
  auto path = Runtime::Current().GetBackend().ExecutablePath();
  if (!path) return nullptr;
  return std::make_unique<FolderItem>(*path);
}

fw::ResourceFork* Application::ResourceFork() {
  if (!resource_fork_tried_) {
    resource_fork_tried_ = true;
    // <bundle>/Contents/MacOS/<name> -> <bundle>/Contents/Resources/<name>.rsrc
    if (auto exe = ExecutableFile()) {
      auto path = exe->NativePath().parent_path().parent_path() / "Resources" /
                  (exe->NativePath().filename().string() + ".rsrc");
      resource_fork_ = fw::ResourceFork::Open(path);
    }
  }
  return resource_fork_.get();
}

// --- Runtime -------------------------------------------------------------------

Runtime::Runtime(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
  if (!backend_) throw std::logic_error("runtime without a backend");
  if (current_runtime) throw std::logic_error("a runtime is already running");
  current_runtime = this;
}

Runtime::~Runtime() {
  ReleaseWindowLists();
  app_.reset();
  current_runtime = nullptr;
}

Runtime& Runtime::Current() {
  if (!current_runtime) throw std::logic_error("no runtime is running");
  return *current_runtime;
}

bool Runtime::Running() { return current_runtime != nullptr; }

void Runtime::RegisterApplication(std::unique_ptr<Application> app) { app_ = std::move(app); }

Window& Runtime::AdoptWindow(std::unique_ptr<Window> window, const std::string& class_name) {
  Window& ref = NotNil(window, "window " + class_name);
  windows_.push_back(std::move(window));
  if (!class_name.empty() && !ImplicitWindow(class_name)) implicit_.emplace_back(class_name, &ref);
  return ref;
}

Window* Runtime::ImplicitWindow(const std::string& class_name) const {
  for (const auto& [name, window] : implicit_)
    if (name == class_name) return window;
  return nullptr;
}

void Runtime::CloseWindow(Window& window) {
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [&](const auto& w) { return w.get() == &window; });
  if (it == windows_.end()) return;
  std::erase_if(implicit_, [&](const auto& entry) { return entry.second == &window; });
  if (window.open_) backend_->CloseWindow(window);
  window.open_ = false;
  // The window may be running one of its own handlers: it dies at the end of the pass.
  closed_.push_back(std::move(*it));
  windows_.erase(it);
}

void Runtime::ReleaseWindowLists() {
  implicit_.clear();
  for (auto& window : windows_) {
    if (window->open_) backend_->CloseWindow(*window);
    window->open_ = false;
  }
  // Destroy one at a time so a window's controls can still reach the runtime.
  while (!windows_.empty()) {
    auto last = std::move(windows_.back());
    windows_.pop_back();
  }
  closed_.clear();
}

void Runtime::Initialise(std::function<void()> startup) { startup_ = std::move(startup); }

void Runtime::RunStartup() {
  if (!startup_) return;
  auto startup = std::move(startup_);
  startup_ = nullptr;
  startup();
}

void Runtime::RunEventLoop() {
  RunStartup();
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
  closed_.clear();
}

Window* Runtime::Target(Window* window) const {
  if (!window) return windows_.empty() ? nullptr : windows_.back().get();
  for (const auto& w : windows_)
    if (w.get() == window && w->open_) return window;
  return nullptr;  // closed meanwhile
}

void Runtime::Dispatch(const InputEvent& event) {
  using Kind = InputEvent::Kind;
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

void Runtime::Quit(int code) {
  quit_requested_ = true;
  quit_code_ = code;
}

void Runtime::ReportUnhandledException(std::exception_ptr error) {
  exception_reported_ = true;
  std::string type = "unknown exception";
  std::string text;
  try {
    if (error) std::rethrow_exception(error);
  } catch (const NilObjectException& e) {
    type = Demangle(typeid(e).name());
    text = std::string(e.what()) + "\nThe nil object: " + e.WhatWasNil();
  } catch (const std::exception& e) {
    type = Demangle(typeid(e).name());
    text = e.what();
  } catch (...) {
  }
  std::string message = "An exception of class " + type + " was not handled.";
  if (!text.empty()) message += "\n" + text;
  message += "\nThe application must shut down.";
  std::cerr << "Unhandled exception: " << message << std::endl;
  try {
    backend_->ShowError("Unhandled exception", message);
  } catch (...) {
    // The text on stderr is the report then.
  }
}

int Runtime::End() const { return exception_reported_ ? 1 : quit_code_; }

void Runtime::AddTimer(Timer* timer) {
  if (timer && std::find(timers_.begin(), timers_.end(), timer) == timers_.end())
    timers_.push_back(timer);
}

void Runtime::RemoveTimer(Timer* timer) { std::erase(timers_, timer); }

}  // namespace fw
