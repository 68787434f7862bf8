// Fenster1: object set-up and tear-down, finding controls, and the global
// accessor that makes and opens the one main window.
#include "game/fenster1.h"

#include <memory>
#include <string>

#include "game/rules.h"

namespace {
// The window's class name in the framework's registry of implicit windows.
constexpr const char* kClassName = "Fenster1.Fenster1";
}  // namespace

namespace quarrix {

Fenster1::Fenster1()
    : rt(kRowSlots, 0), gn(kRowSlots, 0), bl(kRowSlots, 0), ge(kRowSlots, 0), li(kRowSlots, 0) {}

Fenster1::~Fenster1() = default;

fw::Control& Fenster1::Find(const std::string& name) const {
  fw::Control* c = FindControl(name);
  if (!c) throw fw::NilObjectException("control " + name);
  return *c;
}

fw::Control& Fenster1::Find(const std::string& name, int index) const {
  fw::Control* c = FindControl(name, index);
  if (!c) throw fw::NilObjectException("control " + name + "(" + std::to_string(index) + ")");
  return *c;
}

}  // namespace quarrix

quarrix::Fenster1* Fenster1() {
  fw::Runtime& runtime = fw::Runtime::Current();
  // The registry holds the window from the start of its construction, so a
  // handler that runs while the window opens gets that very window.
  if (fw::Window* existing = runtime.ImplicitWindow(kClassName))
    return dynamic_cast<quarrix::Fenster1*>(existing);
  auto& window = static_cast<quarrix::Fenster1&>(
      runtime.AdoptWindow(std::make_unique<quarrix::Fenster1>(), kClassName));
  window.Constructor();
  return &window;
}
