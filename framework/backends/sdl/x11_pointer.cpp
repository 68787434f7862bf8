// X11 pointer — see x11_pointer.h.
#include "framework/backends/sdl/x11_pointer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlibint.h>  // the output buffer's fill, see WaitX11Connection
#include <poll.h>
#include <time.h>

#include <cerrno>

namespace fw::sdl {

std::optional<Point> QueryX11Pointer(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!window) return std::nullopt;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  Display* display = info.info.x11.display;
  ::Window root = 0, child = 0;
  int root_x = 0, root_y = 0, win_x = 0, win_y = 0;
  unsigned int mask = 0;
  if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &root_x, &root_y, &win_x,
                     &win_y, &mask))
    return std::nullopt;
  return Point{root_x, root_y};
#else
  (void)window;
  return std::nullopt;
#endif
}

int WaitX11Connection(SDL_Window* window, std::optional<long long> timeout_us) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!window) return -1;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
  Display* display = info.info.x11.display;
  // Flush, then look at Xlib's queue, then sleep: each step may read what
  // the next must see. Requests still buffered would otherwise wait with us;
  // XFlush also reads the connection and queues the events that came (a
  // failed read or two when none did), so it runs only when Xlib holds
  // requests (SDL itself flushes after what it asks). The queue then holds
  // whatever Xlib has read so far, and the socket only what it has not.
  if (display->bufptr != display->buffer) XFlush(display);
  if (XEventsQueued(display, QueuedAlready) > 0) return 1;
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  timespec t{};
  if (timeout_us) {
    const long long us = *timeout_us > 0 ? *timeout_us : 0;
    t = {static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000};
  }
  const int r = ppoll(&fd, 1, timeout_us ? &t : nullptr, nullptr);
  if (r < 0) return errno == EINTR ? 1 : -1;
  return r > 0 ? 1 : 0;
#else
  (void)window;
  (void)timeout_us;
  return -1;
#endif
}

}  // namespace fw::sdl
