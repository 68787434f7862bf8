// The compact edition's own members of the main window: the close button's
// handler, the empty menu-handler hook and the Paint handler that keeps the
// window's top edge at screen y 20.
#include "game/fenster1.h"

namespace quarrix {

void Fenster1::Knopf1_Action() { fw::Quit(0); }

void Fenster1::AddMenuHandlers(fw::Window&) {}

void Fenster1::Event_Paint(fw::Graphics&) {
  quarrix::Fenster1* w = ::Fenster1();
  if (!w) throw fw::NilObjectException("window Fenster1");
  w->SetTop(20);
}

}  // namespace quarrix
