#pragma once
// The in-process harness: the game on the headless backend, run by the
// runtime's own loop, with a virtual clock, pointer and keys injected into the
// backend's queue, the frame buffer's pixels and the log of notes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/backends/headless/headless_backend.h"
#include "framework/framework.h"
#include "game/fenster1.h"

namespace quarrix::test {

// A temporary application bundle holding the game's art:
// <tmp>/Quarrix.app/Contents/MacOS/<program> and .../Contents/Resources/.
struct BundleOptions {
  std::set<std::string> omit_files;  // picture files left out of Resources
  bool resources_folder = true;      // false: no Resources folder at all
  bool resource_file = true;         // false: no <program>.rsrc
  std::set<int> omit_pictures;       // picture numbers left out of the resource file
  bool cursor = true;                // false: no cursor 168 in the resource file
};

class TestBundle {
 public:
  explicit TestBundle(const BundleOptions& options = {});
  ~TestBundle();
  TestBundle(const TestBundle&) = delete;
  TestBundle& operator=(const TestBundle&) = delete;

  const std::filesystem::path& Executable() const { return executable_; }
  std::filesystem::path Resources() const;

 private:
  std::filesystem::path root_;
  std::filesystem::path executable_;
};

// An input event for a backend's queue.
inline fw::InputEvent Event(fw::InputEvent::Kind kind, int x = 0, int y = 0) {
  fw::InputEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  return e;
}

// The directory the build draws the art into.
std::filesystem::path ArtDir();

// A backend that hands every call on to a backend the test keeps, so that the
// test can still read it after the program's runtime has ended.
class ForwardingBackend : public fw::Backend {
 public:
  explicit ForwardingBackend(fw::Backend& to) : to_(to) {}
  std::int64_t NowMicros() override { return to_.NowMicros(); }
  std::optional<fw::InputEvent> WaitEvent(std::optional<std::int64_t> deadline_us) override {
    return to_.WaitEvent(deadline_us);
  }
  void OpenWindow(fw::Window& window) override { to_.OpenWindow(window); }
  void CloseWindow(fw::Window& window) override { to_.CloseWindow(window); }
  void Present(fw::Window& window, const std::vector<fw::Rect>& rects) override {
    to_.Present(window, rects);
  }
  fw::Point WindowPosition(const fw::Window& window) override { return to_.WindowPosition(window); }
  void MoveWindow(fw::Window& window, int left, int top) override {
    to_.MoveWindow(window, left, top);
  }
  void SetCursor(fw::Window& window, const fw::MouseCursor* cursor) override {
    to_.SetCursor(window, cursor);
  }
  fw::Point GlobalMouse() override { return to_.GlobalMouse(); }
  void PlayNote(int instrument, int note, int velocity) override {
    to_.PlayNote(instrument, note, velocity);
  }
  void ShowError(const std::string& title, const std::string& text) override {
    to_.ShowError(title, text);
  }
  std::optional<std::filesystem::path> ExecutablePath() override { return to_.ExecutablePath(); }
  std::int64_t PresentIntervalMicros() const override { return to_.PresentIntervalMicros(); }

 private:
  fw::Backend& to_;
};

// Runs the whole program (ProgramMain) on `backend`, which the test keeps and
// has queued its events on, as if started from `bundle`. Starts from empty
// picture, cursor and menu bar slots; returns the exit status.
int RunProgram(fw::HeadlessBackend& backend, const TestBundle& bundle);

class Harness {
 public:
  // Starts the program's start-up on a headless runtime with a full bundle.
  Harness();
  // The same with a bundle of the test's own (kept alive by the test).
  explicit Harness(const TestBundle& bundle);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  quarrix::Fenster1& W();
  fw::HeadlessBackend& Backend() { return *backend_; }
  fw::Runtime& Runtime() { return *runtime_; }

  // The window's content origin on the (virtual) screen.
  fw::Point WindowOrigin() const;

  // Pointer, in the window's content coordinates (the global pointer follows).
  void MoveTo(int x, int y);
  void MoveToField(int fx, int fy) { MoveTo(20 + fx, 20 + fy); }
  void Press();
  void Release();
  void ClickAt(int x, int y);  // move, press, release
  // A click on the centre of the window's control `name` (of a control array:
  // its member `index`); NilObjectException when there is none.
  void ClickControl(const std::string& name, int index = fw::Control::kNoIndex);
  // Only the global pointer, as when it moves outside the window.
  void SetScreenMouse(int screen_x, int screen_y);
  void Key(const std::string& text, bool command = false);
  void CloseBox();
  // Advances virtual time by `ms` through the runtime's own loop: it takes
  // the queued events, fires each timer exactly when due and repaints and
  // presents after each pass.
  void Advance(int ms);
  // Repaints what is marked and presents it.
  void Update();

  // The window's frame buffer, 0xRRGGBB.
  fw::Color Pixel(int x, int y);
  fw::Color FieldPixel(int fx, int fy) { return Pixel(20 + fx, 20 + fy); }

  // The notes played since the last call.
  std::vector<fw::HeadlessBackend::Note> TakeNotes();

 private:
  void Start(const std::filesystem::path& executable);
  // Queues an event for the main window on the backend and lets the loop take
  // it (and whatever it queues in turn) without time passing.
  void Inject(fw::InputEvent e);
  // Runs the loop's passes until the queue is empty and the clock has reached
  // `target_us` (or the program quits).
  void RunLoopUntil(std::int64_t target_us);

  std::unique_ptr<TestBundle> own_bundle_;
  fw::HeadlessBackend* backend_ = nullptr;
  std::unique_ptr<fw::Runtime> runtime_;
  fw::Point pointer_{};
};

}  // namespace quarrix::test
