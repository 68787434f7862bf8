#pragma once
// The application object, the runtime that holds it, the event loop, quitting
// and the report of unhandled exceptions. The loop's members are defined in
// event_loop.cpp, the report's text comes from error_report.h.
//
// One Runtime exists while the program runs: it owns the backend, the
// registered application object, the windows and the timers. The program
// reaches it through the free functions below, as it would reach the
// framework's globals.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend.h"

namespace fw {

class MenuBar;
class ResourceFork;
class FolderItem;
class Window;
class Timer;

class Application {
 public:
  Application() = default;
  virtual ~Application() = default;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  std::shared_ptr<fw::MenuBar> MenuBar;

  // The running program's executable (its real path); nullptr if unknown.
  std::unique_ptr<FolderItem> ExecutableFile() const;
  // The application's resource file: "<executable name>.rsrc" in the
  // Resources folder beside the executable's folder; nullptr when there is none.
  fw::ResourceFork* ResourceFork();

 private:
  std::unique_ptr<fw::ResourceFork> resource_fork_;
  bool resource_fork_tried_ = false;
};

class Runtime {
 public:
  // Runtime start.
  explicit Runtime(std::unique_ptr<Backend> backend);
  // Runtime end (also releases whatever is left).
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The running runtime; throws std::logic_error when there is none.
  static Runtime& Current();
  static bool Running();

  Backend& GetBackend() { return *backend_; }

  // Application object.
  void RegisterApplication(std::unique_ptr<Application> app);
  Application* App() const { return app_.get(); }

  // Windows: the list of windows and the registry of implicit windows by
  // class name. The window is registered before its construction, so the
  // query returns it from then until it closes.
  Window& AdoptWindow(std::unique_ptr<Window> window, const std::string& class_name);
  Window* ImplicitWindow(const std::string& class_name) const;
  const std::vector<std::unique_ptr<Window>>& Windows() const { return windows_; }
  void CloseWindow(Window& window);
  // Finalisation step: releases the window lists and the implicit registry.
  void ReleaseWindowLists();

  // Start-up callback: run once, before the first event is handled.
  void Initialise(std::function<void()> startup);
  // Runs the event loop until Quit; returns to the caller then. The start-up
  // callback (if any) runs first.
  void RunEventLoop();
  // One pass of the loop: waits for at most one event (until `deadline_us`),
  // handles it, fires due timers and presents what changed.
  void RunOnce(std::optional<std::int64_t> deadline_us);
  void Dispatch(const InputEvent& event);
  void FireDueTimers();
  // Watches the timers: called right after a timer's Action has run, with the
  // clock reading the pass fired it at. Unset (the default), it costs nothing.
  using TimerObserver = std::function<void(const Timer&, std::int64_t now_us)>;
  void SetTimerObserver(TimerObserver observer) { timer_observer_ = std::move(observer); }
  void UpdateWindows(bool force_present = false);
  // When the loop has something to do next without an event: the earliest
  // timer due, or the next allowed present when one waits; nullopt: nothing.
  std::optional<std::int64_t> NextDeadline();

  void Quit(int code);
  bool QuitRequested() const { return quit_requested_; }
  int QuitCode() const { return quit_code_; }

  // Report of an unhandled exception: text on stderr naming the exception
  // (and what was nil), and the backend's message. Afterwards End() gives 1.
  void ReportUnhandledException(std::exception_ptr error);
  bool ExceptionReported() const { return exception_reported_; }
  // The exit status: 1 after a report, else the quit code.
  int End() const;

  // Timers register themselves while they exist.
  void AddTimer(Timer* timer);
  void RemoveTimer(Timer* timer);
  std::int64_t NowMicros() { return backend_->NowMicros(); }

 private:
  void RunStartup();
  Window* Target(Window* window) const;

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<Application> app_;
  std::vector<std::unique_ptr<Window>> windows_;
  // Closed windows wait here until the handler that closed them has returned.
  std::vector<std::unique_ptr<Window>> closed_;
  std::vector<std::pair<std::string, Window*>> implicit_;
  std::vector<Timer*> timers_;
  std::function<void()> startup_;
  TimerObserver timer_observer_;
  bool quit_requested_ = false;
  int quit_code_ = 0;
  bool exception_reported_ = false;
  std::int64_t last_present_us_ = INT64_MIN / 2;
  bool present_pending_ = false;
};

// The framework's globals, on the current runtime.
inline Application* App() { return Runtime::Current().App(); }
inline void Quit(int code = 0) { Runtime::Current().Quit(code); }

}  // namespace fw
