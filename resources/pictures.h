#pragma once
// The game's pictures and its blank cursor. Each accessor loads its object at
// the first successful call and keeps it for the rest of the run; a call that
// finds nothing keeps nothing, and the next call tries again.
#include <memory>

#include "framework/mouse_cursor.h"
#include "framework/picture.h"

std::shared_ptr<fw::Picture> ball2();
std::shared_ptr<fw::Picture> hintergrund();
std::shared_ptr<fw::Picture> Hintergrund2();
std::shared_ptr<fw::Picture> hinternis();
std::shared_ptr<fw::Picture> m1();
std::shared_ptr<fw::Picture> maus2();
std::shared_ptr<fw::Picture> b1();
std::shared_ptr<fw::Picture> e1();
std::shared_ptr<fw::Picture> g1();
std::shared_ptr<fw::Picture> l1();
std::shared_ptr<fw::Picture> r1();

std::shared_ptr<fw::MouseCursor> leerCursor();

namespace quarrix {
// Program end: drops the kept cursor.
void ReleaseLeerCursor();
// Program end (compact edition), and a fresh start for tests: empties the
// eleven picture slots in the order ball2 .. r1.
void ReleasePictureSlots();
}  // namespace quarrix
