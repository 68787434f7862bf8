#pragma once
// The menu bar of the full edition.
#include <memory>

#include "framework/menu.h"

namespace quarrix {

class MenuBar1 : public fw::MenuBar {
 public:
  MenuBar1();  // builds both menus: Untitled0, then Untitled1
  virtual void Untitled0();
  virtual void Untitled1();
};

// Releases the kept menu bar (program end, last). Harmless when none is kept.
void ReleaseMenuBar1();

}  // namespace quarrix

// Global accessor: the one menu bar, made at the first call.
std::shared_ptr<quarrix::MenuBar1> MenuBar1();
