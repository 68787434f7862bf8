// X11 pointer — see x11_pointer.h.
#include "framework/backends/sdl/x11_pointer.h"

#include <SDL.h>
#include <SDL_syswm.h>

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

}  // namespace fw::sdl
