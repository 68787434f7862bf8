#pragma once
// System: the global pointer position and the standard cursors.
#include <memory>

namespace fw {

class MouseCursor;

struct System {
  // The pointer's position on the screen, wherever the pointer is.
  static int MouseX();
  static int MouseY();

  struct Cursors {
    static std::shared_ptr<MouseCursor> StandardPointer();
  };
};

}  // namespace fw
