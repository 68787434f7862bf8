#pragma once
// X11 pointer — asks the X server where the pointer is (XQueryPointer), for
// the SDL backend's global mouse position. SDL's own global mouse state goes
// stale while another program moves the pointer. Also waits on the X
// connection with a finer timeout than SDL's milliseconds. Kept apart so that
// no other backend file sees the X11 headers (their macros clash with
// framework names).
#include <optional>

#include "framework/geometry.h"

struct SDL_Window;

namespace fw::sdl {

// The pointer's screen position through the X display of `window`; nullopt
// when the window is not an X11 window or the query fails.
std::optional<Point> QueryX11Pointer(SDL_Window* window);
// Sends the requests Xlib holds for the X display of `window`, then waits
// until the display has input for the program or `timeout_us` has passed
// (nullopt: no time limit), in one sleep: 1 input (or input already read and
// queued by Xlib, or a signal came), 0 the time passed, -1 not an X11 window
// or the wait failed.
int WaitX11Connection(SDL_Window* window, std::optional<long long> timeout_us);

}  // namespace fw::sdl
