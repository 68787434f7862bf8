#pragma once
// X11 pointer — asks the X server where the pointer is (XQueryPointer), for
// the SDL backend's global mouse position. SDL's own global mouse state goes
// stale while another program moves the pointer. Kept apart so that no other
// backend file sees the X11 headers (their macros clash with framework names).
#include <optional>

#include "framework/geometry.h"

struct SDL_Window;

namespace fw::sdl {

// The pointer's screen position through the X display of `window`; nullopt
// when the window is not an X11 window or the query fails.
std::optional<Point> QueryX11Pointer(SDL_Window* window);

}  // namespace fw::sdl
