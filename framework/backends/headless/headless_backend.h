#pragma once
// Headless backend — implements the framework's Backend for tests:
//  - no display: windows are their frame buffers; Present only counts;
//  - a virtual clock that only the caller advances (timers fire exactly when due);
//  - injected pointer moves, presses, releases and keys, in the window's content
//    coordinates (ContentPoint converts a screen point); an injected pointer
//    event also moves the global pointer to the same place on the screen;
//  - a virtual window position (first window at screen (100, 50));
//  - a log of every note played (instrument, note, velocity);
//  - a log of reported errors instead of a message box;
//  - pictures decoded with the SDL backend's decoder (backends/decoder/).
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "framework/backend.h"

namespace fw {

class HeadlessBackend : public Backend {
 public:
  struct Note {
    int instrument;
    int note;
    int velocity;
    bool operator==(const Note&) const = default;
  };

  // Registers the picture decoder.
  HeadlessBackend();

  std::int64_t NowMicros() override { return now_us_; }
  // Pops the next queued event; with none queued, moves the clock to the
  // deadline and returns nullopt. With none queued and no deadline there is
  // nothing that could ever happen: it throws std::runtime_error.
  std::optional<InputEvent> WaitEvent(std::optional<std::int64_t> deadline_us) override;
  void OpenWindow(Window& window) override;
  void CloseWindow(Window& window) override;
  void Present(Window& window, const std::vector<Rect>& rects) override;
  Point WindowPosition(const Window& window) override;
  void MoveWindow(Window& window, int left, int top) override;
  void SetCursor(Window& window, const MouseCursor* cursor) override;
  Point GlobalMouse() override { return mouse_; }
  void PlayNote(int instrument, int note, int velocity) override;
  void ShowError(const std::string& title, const std::string& text) override;
  std::optional<std::filesystem::path> ExecutablePath() override { return executable_; }

  // Test side.
  // The executable the program believes it is (a test bundle's).
  void SetExecutablePath(std::optional<std::filesystem::path> p) { executable_ = std::move(p); }
  void SetNow(std::int64_t us) { now_us_ = us; }
  void Queue(InputEvent event) { queue_.push_back(std::move(event)); }
  bool HasQueued() const { return !queue_.empty(); }
  void SetGlobalMouse(Point p) { mouse_ = p; }
  std::vector<Note>& Notes() { return notes_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  const MouseCursor* CurrentCursor() const { return cursor_; }
  bool CursorSet() const { return cursor_set_; }
  int PresentCount() const { return presents_; }
  int OpenWindowCount() const { return open_windows_; }
  Point Position() const { return position_; }
  // The rectangles of the last present.
  const std::vector<Rect>& LastPresented() const { return last_presented_; }
  // A screen point in the content coordinates of the (one) window.
  Point ContentPoint(Point screen) const {
    return {screen.x - position_.x, screen.y - position_.y};
  }

 private:
  std::optional<std::filesystem::path> executable_;
  std::int64_t now_us_ = 0;
  std::deque<InputEvent> queue_;
  Point mouse_{};
  Point position_{100, 50};
  std::vector<Note> notes_;
  std::vector<std::string> errors_;
  const MouseCursor* cursor_ = nullptr;
  bool cursor_set_ = false;
  int presents_ = 0;
  int open_windows_ = 0;
  std::vector<Rect> last_presented_;
};

}  // namespace fw
