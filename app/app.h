#pragma once
// Start-up, the application object and the end of the program.
#include <memory>

#include "framework/framework.h"

namespace quarrix {

class App : public fw::Application {};

// The menu bar of the full edition.
class MenuBar1 : public fw::MenuBar {
 public:
  MenuBar1();  // builds both menus: Untitled0, then Untitled1
  virtual void Untitled0();
  virtual void Untitled1();
};

// Releases the kept menu bar (program end, last). Harmless when none is kept.
void ReleaseMenuBar1();

}  // namespace quarrix

// Global accessors.
quarrix::App* App();
std::shared_ptr<quarrix::MenuBar1> MenuBar1();

// The six start-up steps, in order: the framework's external classes, the
// plug-in table (empty), _InitFileTypes, _NewAppInstance,
// _ApplicationAddMenuHandlers, _MakeDefaultView. The full edition runs them
// from the start-up callback _Startup, the compact edition from _Main.
void RunStartupSteps();
void _Startup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _MakeDefaultView();
// Runs the start-up with its guard and the event loop; returns when the
// application quits or an exception was reported.
void _Main();
