// The application object's accessor.
#include "app/app.h"

quarrix::App* App() {
  if (!fw::Runtime::Running()) return nullptr;
  return dynamic_cast<quarrix::App*>(fw::App());
}
