// SDL2 backend — see sdl_backend.h for what it implements.
#include "framework/backends/sdl/sdl_backend.h"

#include <SDL.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cerrno>  // program_invocation_short_name
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <string>
#include <thread>

#include "framework/backends/decoder/sdl_image_decoder.h"
#include "framework/backends/sdl/note_synth.h"
#include "framework/backends/sdl/sdl_handles.h"
#include "framework/backends/sdl/x11_pointer.h"
#include "framework/menu.h"
#include "framework/menu_strip.h"
#include "framework/mouse_cursor.h"
#include "framework/picture_decoder.h"
#include "framework/window.h"

namespace fw {
namespace {

// Where a pointer that left the window is reported: outside every control.
constexpr int kOutside = -100000;

using sdl::CursorDeleter;
using sdl::SurfaceDeleter;
using sdl::WindowDeleter;

struct NativeWindow {
  Window* window = nullptr;
  std::unique_ptr<SDL_Window, WindowDeleter> sdl;
  Uint32 id = 0;
  int strip = 0;  // height of the menu strip above the content; 0 without one
  std::unique_ptr<MenuStrip> menu;
};

// Copies `src_rect` of `src` onto the locked surface at (dx, dy).
void CopyToSurface(SDL_Surface* surface, const PixelBuffer& src, Rect src_rect, int dx, int dy) {
  Rect dst = Rect{dx, dy, src_rect.w, src_rect.h}.Intersect({0, 0, surface->w, surface->h});
  if (dst.Empty()) return;
  int sx = src_rect.x + (dst.x - dx), sy = src_rect.y + (dst.y - dy);
  const auto* from = reinterpret_cast<const Uint8*>(src.Data()) +
                     static_cast<std::ptrdiff_t>(sy) * src.StrideBytes() + sx * 4;
  auto* to = static_cast<Uint8*>(surface->pixels) +
             static_cast<std::ptrdiff_t>(dst.y) * surface->pitch +
             dst.x * surface->format->BytesPerPixel;
  Uint32 format = surface->format->format;
  if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) {
    for (int row = 0; row < dst.h; ++row)
      std::memcpy(to + static_cast<std::ptrdiff_t>(row) * surface->pitch,
                  from + static_cast<std::ptrdiff_t>(row) * src.StrideBytes(),
                  static_cast<std::size_t>(dst.w) * 4);
  } else {
    SDL_ConvertPixels(dst.w, dst.h, SDL_PIXELFORMAT_ARGB8888, from, src.StrideBytes(), format, to,
                      surface->pitch);
  }
}

SDL_Rect ToSdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

std::optional<std::filesystem::path> OwnExecutable() {
  std::error_code error;
  auto path = std::filesystem::canonical("/proc/self/exe", error);
  if (error) return std::nullopt;
  return path;
}

// The character a key press stands for ("" for none). Letters come in lower
// case with a command key and follow Shift otherwise.
std::string KeyText(const SDL_Keysym& key, bool command) {
  SDL_Keycode sym = key.sym;
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "\r";
    case SDLK_ESCAPE:
      return "\x1b";
    case SDLK_BACKSPACE:
      return "\b";
    case SDLK_TAB:
      return "\t";
    case SDLK_DELETE:
      return "\x7f";
    case SDLK_LEFT:
      return "\x1c";
    case SDLK_RIGHT:
      return "\x1d";
    case SDLK_UP:
      return "\x1e";
    case SDLK_DOWN:
      return "\x1f";
    default:
      break;
  }
  if (sym < 32 || sym > 126) return "";
  char c = static_cast<char>(sym);
  if (!command && (key.mod & KMOD_SHIFT) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return std::string(1, c);
}

class SdlBackend : public Backend {
 public:
  SdlBackend() : start_(std::chrono::steady_clock::now()) {
    SDL_StopTextInput();  // keys come from key presses, not from text input
    // Fontconfig reads its configuration and font caches (some 60 files) the
    // first time text is drawn; here it does so while the game decodes its
    // pictures. Text drawn before that is done loads a copy of its own.
    fonts_ = std::thread([] { FcInit(); });
    synth_ = std::make_unique<sdl::NoteSynth>();
  }

  ~SdlBackend() override {
    if (fonts_.joinable()) fonts_.join();
    windows_.clear();
    cursor_.reset();
    synth_.reset();
    SDL_Quit();
  }

  std::int64_t NowMicros() override {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
  }

  std::optional<InputEvent> WaitEvent(std::optional<std::int64_t> deadline_us) override;
  void OpenWindow(Window& window) override;
  void CloseWindow(Window& window) override;
  void Present(Window& window, const std::vector<Rect>& rects) override;
  Point WindowPosition(const Window& window) override;
  void MoveWindow(Window& window, int left, int top) override;
  void SetCursor(Window& window, const MouseCursor* cursor) override;
  Point GlobalMouse() override;
  void PlayNote(int instrument, int note, int velocity) override {
    synth_->Play(instrument, note, velocity);
  }
  void ShowError(const std::string& title, const std::string& text) override;
  std::optional<std::filesystem::path> ExecutablePath() override { return OwnExecutable(); }
  std::int64_t PresentIntervalMicros() const override { return 16000; }

 private:
  NativeWindow* Find(const Window& window);
  NativeWindow* FindId(Uint32 id);
  NativeWindow* KeyWindow(Uint32 id);
  void Translate(const SDL_Event& e);
  void Push(InputEvent::Kind kind, NativeWindow& nw, int x = 0, int y = 0) {
    InputEvent ev;
    ev.kind = kind;
    ev.window = nw.window;
    ev.x = x;
    ev.y = y;
    pending_.push_back(std::move(ev));
  }
  void OnWindowEvent(const SDL_WindowEvent& e);
  void OnMotion(const SDL_MouseMotionEvent& e);
  void OnButton(const SDL_MouseButtonEvent& e);
  void OnKey(const SDL_KeyboardEvent& e);
  // The menu: draws the strip (and an open drop-down) onto the window.
  void ShowMenu(NativeWindow& nw);
  // Shows what the menu's answer to an input changed and queues the item it
  // chose; true when the menu took the input.
  bool MenuTook(NativeWindow& nw, const MenuStrip::Outcome& outcome);

  std::chrono::steady_clock::time_point start_;
  std::vector<std::unique_ptr<NativeWindow>> windows_;
  std::deque<InputEvent> pending_;
  std::unique_ptr<SDL_Cursor, CursorDeleter> cursor_;
  std::unique_ptr<sdl::NoteSynth> synth_;
  std::thread fonts_;  // fontconfig's start-up, see the constructor
  // WaitEvent's pumping: due at the next pass, and when SDL last pumped.
  static constexpr std::int64_t kPumpIntervalUs = 50000;
  bool pump_ = true;
  std::int64_t last_pump_us_ = 0;
};

NativeWindow* SdlBackend::Find(const Window& window) {
  for (auto& nw : windows_)
    if (nw->window == &window) return nw.get();
  return nullptr;
}

NativeWindow* SdlBackend::FindId(Uint32 id) {
  for (auto& nw : windows_)
    if (nw->id == id) return nw.get();
  return nullptr;
}

// Key presses go to their window, else to the window with the keyboard focus,
// else to the first window (a bare X server gives no window the focus).
NativeWindow* SdlBackend::KeyWindow(Uint32 id) {
  if (NativeWindow* nw = FindId(id)) return nw;
  if (SDL_Window* focus = SDL_GetKeyboardFocus())
    if (NativeWindow* nw = FindId(SDL_GetWindowID(focus))) return nw;
  return windows_.empty() ? nullptr : windows_.front().get();
}

std::optional<InputEvent> SdlBackend::WaitEvent(std::optional<std::int64_t> deadline_us) {
  for (;;) {
    if (!pending_.empty()) {
      InputEvent ev = std::move(pending_.front());
      pending_.pop_front();
      return ev;
    }
    SDL_Event e;
    // SDL's pump reads the X connection with a few system calls each time,
    // most of them finding nothing; pump only when the connection has data
    // (or a signal came), and on a pass 50 ms or more after the last pump,
    // for SDL's own timed work (it resets the screen saver every 30 s).
    // Passes come with input and at deadlines: with no timer running and
    // nothing to present, the wait sleeps until input. Nothing the game
    // needs waits on SDL's clock then: SDL hands a focus change on in the
    // pump that reads it (it holds one back only after a display mode
    // change, which this backend never makes). Events SDL made itself are in
    // its queue without a pump.
    const std::int64_t now = NowMicros();
    if (pump_ || now - last_pump_us_ >= kPumpIntervalUs) {
      pump_ = false;
      last_pump_us_ = now;
      SDL_PumpEvents();
    }
    if (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      Translate(e);
      continue;
    }
    std::optional<std::int64_t> remaining;
    if (deadline_us) {
      remaining = *deadline_us - NowMicros();
      if (*remaining <= 0) return std::nullopt;
    }
    // On X11 we sleep on the X connection ourselves, to the microsecond and in
    // one sleep per deadline, and never in SDL_WaitEvent: while that waits, an
    // event it takes in makes SDL wake its waiter with a message to our window
    // sent on a second X connection, and a quit that then destroys the window
    // on the first one can reach the X server before that message does. The
    // send then fails, and Xlib's default handler ends the program with
    // status 1 when SDL closes that connection.
    const int ready =
        windows_.empty() ? -1 : sdl::WaitX11Connection(windows_.front()->sdl.get(), remaining);
    if (ready == 0) return std::nullopt;
    if (ready > 0) {  // input, or a signal: pump again
      pump_ = true;
      continue;
    }
    // Not on X11: SDL's wait, rounded up to whole milliseconds so that it is
    // one wait too.
    int got = 0;
    if (!remaining) {
      got = SDL_WaitEvent(&e);
    } else {
      got = SDL_WaitEventTimeout(&e, static_cast<int>(std::min<std::int64_t>(
                                         (*remaining + 999) / 1000, 24 * 3600 * 1000)));
      if (!got) return std::nullopt;
    }
    if (got) Translate(e);
  }
}

void SdlBackend::Translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: {
      InputEvent ev;
      ev.kind = InputEvent::Kind::Quit;
      pending_.push_back(ev);
      break;
    }
    case SDL_WINDOWEVENT:
      OnWindowEvent(e.window);
      break;
    case SDL_MOUSEMOTION:
      OnMotion(e.motion);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      OnButton(e.button);
      break;
    case SDL_KEYDOWN:
      OnKey(e.key);
      break;
    default:
      break;
  }
}

void SdlBackend::OnWindowEvent(const SDL_WindowEvent& e) {
  NativeWindow* nw = FindId(e.windowID);
  if (!nw) return;
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
      Push(InputEvent::Kind::CloseWindow, *nw);
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
      ShowMenu(*nw);
      Push(InputEvent::Kind::Expose, *nw);
      break;
    case SDL_WINDOWEVENT_MOVED:
      Push(InputEvent::Kind::Moved, *nw, e.data1, e.data2 + nw->strip);
      Push(InputEvent::Kind::Expose, *nw);
      break;
    case SDL_WINDOWEVENT_LEAVE:
      if (!(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) &&
          !(nw->menu && nw->menu->IsOpen()))
        Push(InputEvent::Kind::MouseMove, *nw, kOutside, kOutside);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (nw->menu) MenuTook(*nw, nw->menu->FocusLost());
      break;
    default:
      break;
  }
}

void SdlBackend::OnMotion(const SDL_MouseMotionEvent& e) {
  NativeWindow* nw = FindId(e.windowID);
  if (!nw) return;
  if (nw->menu && MenuTook(*nw, nw->menu->Move(e.x, e.y))) return;
  Push(InputEvent::Kind::MouseMove, *nw, e.x, e.y - nw->strip);
}

void SdlBackend::OnButton(const SDL_MouseButtonEvent& e) {
  if (e.button != SDL_BUTTON_LEFT) return;
  NativeWindow* nw = FindId(e.windowID);
  if (!nw) return;
  const bool down = e.type == SDL_MOUSEBUTTONDOWN;
  if (nw->menu && MenuTook(*nw, down ? nw->menu->Press(e.x, e.y) : nw->menu->Release(e.x, e.y)))
    return;
  Push(down ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, *nw, e.x, e.y - nw->strip);
}

void SdlBackend::OnKey(const SDL_KeyboardEvent& e) {
  if (e.repeat) return;
  NativeWindow* nw = KeyWindow(e.windowID);
  if (!nw) return;
  Uint16 mod = e.keysym.mod;
  bool command = (mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  std::string text = KeyText(e.keysym, command);
  if (nw->menu && MenuTook(*nw, nw->menu->Key(text, (mod & KMOD_ALT) != 0, command))) return;
  if (text.empty()) return;
  InputEvent ev;
  ev.kind = InputEvent::Kind::Key;
  ev.window = nw->window;
  ev.text = std::move(text);
  ev.command = command;
  pending_.push_back(std::move(ev));
}

void SdlBackend::ShowMenu(NativeWindow& nw) {
  if (!nw.menu) return;
  SDL_Surface* surface = SDL_GetWindowSurface(nw.sdl.get());
  if (!surface) return;
  std::vector<SDL_Rect> shown;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  const PixelBuffer& strip = nw.menu->StripPixels();
  CopyToSurface(surface, strip, strip.Bounds(), 0, 0);
  shown.push_back(ToSdl(strip.Bounds()));
  if (const PixelBuffer* dropdown = nw.menu->DropDownPixels()) {
    Rect r = nw.menu->DropDownRect();
    CopyToSurface(surface, *dropdown, dropdown->Bounds(), r.x, r.y);
    r = r.Intersect({0, 0, surface->w, surface->h});
    if (!r.Empty()) shown.push_back(ToSdl(r));
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurfaceRects(nw.sdl.get(), shown.data(), static_cast<int>(shown.size()));
}

bool SdlBackend::MenuTook(NativeWindow& nw, const MenuStrip::Outcome& outcome) {
  // The content under a closed drop-down is still in the window's frame buffer.
  const Rect& under = outcome.uncovered;
  if (!under.Empty()) Present(*nw.window, {Rect{under.x, under.y - nw.strip, under.w, under.h}});
  if (outcome.redraw) ShowMenu(nw);
  if (outcome.chosen) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::MenuChosen;
    ev.window = nw.window;
    ev.menu = outcome.chosen;
    pending_.push_back(ev);
  }
  return outcome.taken;
}

void SdlBackend::OpenWindow(Window& window) {
  auto nw = std::make_unique<NativeWindow>();
  nw->window = &window;
  if (window.MenuBar && window.MenuBarVisible) {
    nw->strip = MenuStrip::kHeight;
    nw->menu = std::make_unique<MenuStrip>(*window.MenuBar, window.Width);
  }
  int pos = window.Placement == 0 ? SDL_WINDOWPOS_UNDEFINED : SDL_WINDOWPOS_CENTERED;
  Uint32 flags = window.Visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (window.Resizeable) flags |= SDL_WINDOW_RESIZABLE;
  nw->sdl.reset(SDL_CreateWindow(window.Title.c_str(), pos, pos, window.Width,
                                 window.Height + nw->strip, flags));
  if (!nw->sdl) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  nw->id = SDL_GetWindowID(nw->sdl.get());
  NativeWindow& opened = *nw;
  windows_.push_back(std::move(nw));
  ShowMenu(opened);
  Present(window, {window.FrameBuffer().Bounds()});
}

void SdlBackend::CloseWindow(Window& window) {
  std::erase_if(windows_, [&](const auto& nw) { return nw->window == &window; });
}

void SdlBackend::Present(Window& window, const std::vector<Rect>& rects) {
  NativeWindow* nw = Find(window);
  if (!nw || rects.empty()) return;
  SDL_Surface* surface = SDL_GetWindowSurface(nw->sdl.get());
  if (!surface) return;
  const PixelBuffer& frame = window.FrameBuffer();
  Rect dropdown = nw->menu ? nw->menu->DropDownRect() : Rect{};
  bool over_dropdown = false;
  std::vector<SDL_Rect> shown;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  for (const Rect& r : rects) {
    Rect c = r.Intersect(frame.Bounds());
    if (c.Empty()) continue;
    CopyToSurface(surface, frame, c, c.x, c.y + nw->strip);
    Rect on_window = Rect{c.x, c.y + nw->strip, c.w, c.h}.Intersect({0, 0, surface->w, surface->h});
    if (on_window.Empty()) continue;
    shown.push_back(ToSdl(on_window));
    if (!on_window.Intersect(dropdown).Empty()) over_dropdown = true;
  }
  if (over_dropdown) {
    // An open drop-down stays on top of the content.
    const PixelBuffer* pixels = nw->menu->DropDownPixels();
    CopyToSurface(surface, *pixels, pixels->Bounds(), dropdown.x, dropdown.y);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!shown.empty())
    SDL_UpdateWindowSurfaceRects(nw->sdl.get(), shown.data(), static_cast<int>(shown.size()));
}

Point SdlBackend::WindowPosition(const Window& window) {
  NativeWindow* nw = Find(window);
  if (!nw) return {};
  int x = 0, y = 0;
  SDL_GetWindowPosition(nw->sdl.get(), &x, &y);
  return {x, y + nw->strip};
}

void SdlBackend::MoveWindow(Window& window, int left, int top) {
  NativeWindow* nw = Find(window);
  if (!nw) return;
  SDL_SetWindowPosition(nw->sdl.get(), left, top - nw->strip);
}

void SdlBackend::SetCursor(Window&, const MouseCursor* cursor) {
  if (!cursor || cursor->StandardKind() == MouseCursor::Standard::Pointer) {
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_ShowCursor(SDL_ENABLE);
    cursor_.reset();
    return;
  }
  if (cursor->Blank()) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  // SDL only reads the pixels while it makes the cursor.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> image(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(cursor->Pixels().data()), cursor->Width(), cursor->Height(), 32,
      cursor->Width() * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!image) return;
  std::unique_ptr<SDL_Cursor, CursorDeleter> made(
      SDL_CreateColorCursor(image.get(), cursor->HotX(), cursor->HotY()));
  if (!made) return;
  SDL_SetCursor(made.get());
  SDL_ShowCursor(SDL_ENABLE);
  cursor_ = std::move(made);  // the one shown before is freed after the switch
}

Point SdlBackend::GlobalMouse() {
  // Over one of our windows SDL follows the pointer from its motion events,
  // so the game tick needs no round trip to the X server there.
  if (SDL_Window* focus = SDL_GetMouseFocus()) {
    int wx = 0, wy = 0, x = 0, y = 0;
    SDL_GetWindowPosition(focus, &wx, &wy);
    SDL_GetMouseState(&x, &y);
    return {wx + x, wy + y};
  }
  for (auto& nw : windows_)
    if (auto p = sdl::QueryX11Pointer(nw->sdl.get())) return *p;
  int x = 0, y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  return {x, y};
}

void SdlBackend::ShowError(const std::string& title, const std::string& text) {
  if (std::getenv("QUARRIX_NO_MESSAGE_BOX")) return;
  SDL_Window* parent = windows_.empty() ? nullptr : windows_.front()->sdl.get();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), parent);
}

// Wayland's client library finds its server through XDG_RUNTIME_DIR unless
// it is handed a socket or a full path; without one it cannot connect and
// says so in a line of its own, before ours.
bool WaylandReachable() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  return std::getenv("WAYLAND_SOCKET") || (name && name[0] == '/') ||
         (std::getenv("XDG_RUNTIME_DIR") && *std::getenv("XDG_RUNTIME_DIR"));
}

// SDL's video drivers less Wayland's, for SDL_HINT_VIDEODRIVER.
std::string DriversButWayland() {
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name == "wayland") continue;
    drivers += (drivers.empty() ? "" : ",") + name;
  }
  return drivers;
}

// SDL falls back to its invisible drivers when it finds no display; the game
// would then run unseen. They count only when asked for by SDL_VIDEODRIVER.
// "No display found" is the only line a start without one prints.
bool DisplayFound() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (!asked && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
  if (!asked && !WaylandReachable()) SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversButWayland().c_str());
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!asked && (driver == "offscreen" || driver == "dummy")) {
    SDL_Quit();
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() {
  SetPictureDecoder(DecodeWithSdlImage);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (!DisplayFound()) {
    std::fprintf(stderr, "%s: no display found (set DISPLAY or run under Xvfb)\n",
                 program_invocation_short_name);
    std::exit(2);
  }
  return std::make_unique<SdlBackend>();
}

}  // namespace fw
