// The application object and the runtime: its application, windows, timers,
// quitting and the report of unhandled exceptions. The loop that runs it all
// is in event_loop.cpp.
#include "framework/application.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "framework/error_report.h"
#include "framework/exceptions.h"
#include "framework/folder_item.h"
#include "framework/resource_fork.h"
#include "framework/window.h"

namespace fw {

namespace {

// The one running runtime: the constructor sets it, the destructor clears it, and Current and
// Running only read it.
Runtime* current_runtime = nullptr;

}  // namespace

// --- Application ---------------------------------------------------------------

std::unique_ptr<FolderItem> Application::ExecutableFile() const {
  // Without a runtime, or when the backend cannot name its executable, there is no file to return.
  if (!Runtime::Running()) return nullptr;
  auto path = Runtime::Current().GetBackend().ExecutablePath();
  if (!path) return nullptr;
  return std::make_unique<FolderItem>(*path);
}

fw::ResourceFork* Application::ResourceFork() {
  // The open is tried once only; if it fails, the null result is kept and later calls return it
  // without trying again.
  if (!resource_fork_tried_) {
    resource_fork_tried_ = true;
    // <bundle>/Contents/MacOS/<name> -> <bundle>/Contents/Resources/<name>.rsrc
    if (auto exe = ExecutableFile()) {
      // For example, /A.app/Contents/MacOS/Quarrix becomes /A.app/Contents/Resources/Quarrix.rsrc.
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
  // Both checks come before the pointer is set, so a refused runtime never becomes current.
  if (current_runtime) throw std::logic_error("a runtime is already running");
  current_runtime = this;
}

Runtime::~Runtime() {
  // Windows go first and the pointer is cleared last, so window and control destructors can still
  // reach Runtime::Current().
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
  // Only the first window of a class name is registered, and an unnamed window is never
  // registered.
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
  // A window that is not in the list, such as one already closed, is left alone.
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
    // Each window leaves the list before it is destroyed at the end of the iteration, so the list
    // never holds a dying window.
    auto last = std::move(windows_.back());
    windows_.pop_back();
  }
  closed_.clear();
}

void Runtime::Quit(int code) {
  // This only records the request; the event loop reads QuitRequested and stops.
  quit_requested_ = true;
  quit_code_ = code;
}

void Runtime::ReportUnhandledException(std::exception_ptr error) {
  exception_reported_ = true;
  std::string message = UnhandledExceptionReport(error);
  std::cerr << "Unhandled exception: " << message << std::endl;
  try {
    // A failing backend message box must not throw out of the report itself.
    backend_->ShowError("Unhandled exception", message);
  } catch (...) {
    // The text on stderr is the report then.
  }
}

// A report outranks the quit code: Quit(3) followed by a report gives 1.
int Runtime::End() const { return exception_reported_ ? 1 : quit_code_; }

void Runtime::AddTimer(Timer* timer) {
  // A null timer or one already registered is ignored.
  if (timer && std::find(timers_.begin(), timers_.end(), timer) == timers_.end())
    timers_.push_back(timer);
}

// Every copy is removed; a timer that is not registered changes nothing.
void Runtime::RemoveTimer(Timer* timer) { std::erase(timers_, timer); }

}  // namespace fw
