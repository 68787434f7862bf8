#pragma once
// SDL2 backend — implements the framework's Backend on SDL2, the game's real
// platform:
//  - one native window per framework window, presented through the window
//    surface (no GPU renderer), only the rectangles that changed, at most
//    every 16 ms;
//  - a menu bar as a strip above the content area with drop-down menus
//    (fw::MenuStrip draws them and follows the pointer and keys; the backend
//    shows its pixels); content coordinates do not include the strip;
//  - input: pointer moves and left-button presses in content coordinates, key
//    presses with their character (auto-repeat left out), Ctrl or Super with a
//    letter as a command key for the menu shortcuts, Alt with a menu's
//    mnemonic opens it, the close box, the system's quit request, and an
//    Expose after every show, uncover or move (with a Moved before it);
//  - a monotonic clock and waiting for events until a deadline without busy
//    waiting;
//  - cursors: the standard arrow, none for a blank cursor, colour cursors;
//  - the pointer's screen position: from SDL's motion state while the pointer
//    is over one of our windows (no round trip to the X server), asked of the
//    X server (XQueryPointer) outside them, and SDL's global mouse state
//    where there is no X11 window;
//  - notes through FluidSynth (note_synth.h);
//  - pictures decoded with SDL_image (backends/decoder/);
//  - error reports in a message box, the executable's real path.
//
// Environment:
//  QUARRIX_NO_MESSAGE_BOX  when set (to anything), ShowError shows no message
//                          box (the report stays on stderr). For unattended
//                          runs, e.g. under Xvfb, where nobody could close it.
#include <memory>

#include "framework/backend.h"

namespace fw {

// Starts SDL's video and registers the picture decoder. Without a display it prints one line on
// stderr and ends the process with status 2.
std::unique_ptr<Backend> MakeSdlBackend();

}  // namespace fw
