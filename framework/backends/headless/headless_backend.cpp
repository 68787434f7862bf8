// Headless backend:
//  - WaitEvent: injected events first; otherwise the virtual clock jumps to the
//    deadline (never backwards); with neither, nothing could ever happen;
//  - windows: their frame buffers only; Present counts and keeps the rectangles;
//  - one virtual window position, moved by MoveWindow (which reports a Moved
//    event like a window system would);
//  - the global pointer follows injected pointer events;
//  - notes and error reports go to logs the test reads;
//  - pictures: the SDL backend's decoder, so tests see the pixels the game shows.
#include "framework/backends/headless/headless_backend.h"

#include <stdexcept>

#include "framework/backends/decoder/sdl_image_decoder.h"
#include "framework/picture_decoder.h"
#include "framework/window.h"

namespace fw {

HeadlessBackend::HeadlessBackend() { SetPictureDecoder(DecodeWithSdlImage); }

std::optional<InputEvent> HeadlessBackend::WaitEvent(std::optional<std::int64_t> deadline_us) {
  if (!queue_.empty()) {
    InputEvent event = std::move(queue_.front());
    queue_.pop_front();
    switch (event.kind) {
      case InputEvent::Kind::MouseMove:
      case InputEvent::Kind::MouseDown:
      case InputEvent::Kind::MouseUp:
        mouse_ = {position_.x + event.x, position_.y + event.y};
        break;
      case InputEvent::Kind::Moved:
        position_ = {event.x, event.y};
        break;
      default:
        break;
    }
    return event;
  }
  if (!deadline_us) throw std::runtime_error("headless: nothing left to wait for");
  if (*deadline_us > now_us_) now_us_ = *deadline_us;
  return std::nullopt;
}

void HeadlessBackend::OpenWindow(Window&) { ++open_windows_; }

void HeadlessBackend::CloseWindow(Window&) {
  if (open_windows_ > 0) --open_windows_;
}

void HeadlessBackend::Present(Window&, const std::vector<Rect>& rects) {
  ++presents_;
  last_presented_ = rects;
}

Point HeadlessBackend::WindowPosition(const Window&) { return position_; }

void HeadlessBackend::MoveWindow(Window& window, int left, int top) {
  if (position_ == Point{left, top}) return;
  position_ = {left, top};
  InputEvent moved;
  moved.kind = InputEvent::Kind::Moved;
  moved.window = &window;
  moved.x = left;
  moved.y = top;
  queue_.push_back(std::move(moved));
}

void HeadlessBackend::SetCursor(Window&, const MouseCursor* cursor) {
  cursor_ = cursor;
  cursor_set_ = true;
}

void HeadlessBackend::PlayNote(int instrument, int note, int velocity) {
  notes_.push_back({instrument, note, velocity});
}

void HeadlessBackend::ShowError(const std::string& title, const std::string& text) {
  errors_.push_back(title + ": " + text);
}

}  // namespace fw
