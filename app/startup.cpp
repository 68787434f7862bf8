// The program's frame: the main routine, the start-up steps, the default
// window and the finalisation after the event loop has returned.
#include "app/startup.h"

#include <exception>
#include <memory>

#include "app/app.h"
#include "app/menubar1.h"
#include "editions/edition.h"
#include "framework/program.h"
#include "game/fenster1.h"
#include "resources/pictures.h"

using quarrix::Edition;

int ProgramMain(std::unique_ptr<fw::Backend> backend) {
  int status = 0;
  {
    // Runtime start. The classes need no set-up of their own beyond what the
    // language gives them.
    fw::Runtime runtime(std::move(backend));
    _Main();
    // Finalisation.
    if constexpr (Edition.kMenuBar) {
      quarrix::ReleaseLeerCursor();
      runtime.ReleaseWindowLists();
      quarrix::ReleaseMenuBar1();
    } else {
      quarrix::ReleasePictureSlots();
      quarrix::ReleaseLeerCursor();
      runtime.ReleaseWindowLists();
    }
    status = runtime.End();
  }  // runtime end
  return status;
}

void _Main() {
  fw::Runtime& runtime = fw::Runtime::Current();
  try {
    if constexpr (Edition.kStartupCallback) {
      runtime.Initialise(_Startup);
    } else {
      RunStartupSteps();
    }
    runtime.RunEventLoop();
  } catch (...) {
    runtime.ReportUnhandledException(std::current_exception());
  }
}

void RunStartupSteps() {
  // The framework's external classes and the plug-in entry points: this
  // program has neither.
  _InitFileTypes();
  _NewAppInstance();
  _ApplicationAddMenuHandlers();
  _MakeDefaultView();
}

void _Startup() { RunStartupSteps(); }

void _InitFileTypes() {}

void _NewAppInstance() {
  auto app = std::make_unique<quarrix::App>();
  if constexpr (Edition.kMenuBar) app->MenuBar = ::MenuBar1();
  fw::Runtime::Current().RegisterApplication(std::move(app));
}

void _ApplicationAddMenuHandlers() {}

void _MakeDefaultView() { ::Fenster1(); }

namespace quarrix {

void Fenster1::Event_Close() { fw::Quit(0); }

}  // namespace quarrix
