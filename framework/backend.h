#pragma once
// The seam between the framework core and a platform. The SDL backend shows
// real windows; the headless backend draws into the same buffers with a
// virtual clock, injected input and a log of notes. The core never names one.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "geometry.h"

namespace fw {

class Window;
class MouseCursor;

struct InputEvent {
  enum class Kind {
    MouseMove,  // x, y in the window's content coordinates
    MouseDown,  // left button
    MouseUp,
    Key,          // text: the key's character (" " for space); command: Ctrl/Super held
    CloseWindow,  // the window's close box
    MenuChosen,   // menu: the item chosen on the window's menu bar
    Expose,       // the window needs a full repaint (shown, uncovered or moved)
    Moved,        // the window's position changed to (x, y) on the screen
    Quit,         // the system asks the application to quit
  };
  Kind kind = Kind::MouseMove;
  Window* window = nullptr;
  int x = 0;
  int y = 0;
  std::string text{};
  bool command = false;
  class MenuItem* menu = nullptr;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Monotonic clock in microseconds.
  virtual std::int64_t NowMicros() = 0;
  // Waits for the next event until `deadline_us` (none: wait without end).
  // nullopt when the deadline came first.
  virtual std::optional<InputEvent> WaitEvent(std::optional<std::int64_t> deadline_us) = 0;

  // A window of window.Width x window.Height content pixels, with its title and
  // menu bar, placed by window.Placement.
  virtual void OpenWindow(Window& window) = 0;
  virtual void CloseWindow(Window& window) = 0;
  // Shows these rectangles of the window's frame buffer.
  virtual void Present(Window& window, const std::vector<Rect>& rects) = 0;
  // Screen position of the window's content area.
  virtual Point WindowPosition(const Window& window) = 0;
  virtual void MoveWindow(Window& window, int left, int top) = 0;
  // nullptr: the standard pointer.
  virtual void SetCursor(Window& window, const MouseCursor* cursor) = 0;
  // The pointer's position on the screen, wherever it is.
  virtual Point GlobalMouse() = 0;
  // instrument 1..128 (General MIDI numbering); velocity 0 ends the note.
  virtual void PlayNote(int instrument, int note, int velocity) = 0;
  // The report of an unhandled exception, beyond the text on stderr.
  virtual void ShowError(const std::string& title, const std::string& text) = 0;
  // The running program's executable, as a real path; nullopt when unknown.
  virtual std::optional<std::filesystem::path> ExecutablePath() = 0;
  // Shortest time between two presents (the SDL backend keeps 16 ms).
  virtual std::int64_t PresentIntervalMicros() const { return 0; }
};

}  // namespace fw
