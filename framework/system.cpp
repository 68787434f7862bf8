// System: the global pointer and the standard cursors.
#include "framework/system.h"

#include "framework/application.h"
#include "framework/mouse_cursor.h"

namespace fw {

int System::MouseX() { return Runtime::Current().GetBackend().GlobalMouse().x; }
int System::MouseY() { return Runtime::Current().GetBackend().GlobalMouse().y; }

std::shared_ptr<MouseCursor> System::Cursors::StandardPointer() {
  static const std::shared_ptr<MouseCursor> pointer =
      MouseCursor::MakeStandard(MouseCursor::Standard::Pointer);
  return pointer;
}

}  // namespace fw
