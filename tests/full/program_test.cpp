// The full edition's whole program run through its main routine: it ends with
// quit code 0 through "Beenden" and through Cmd+Q, and its finalisation
// releases the window lists and the menu bar.
#include <gtest/gtest.h>

#include <memory>

#include "app/app.h"
#include "framework/framework.h"
#include "harness/harness.h"

namespace {

using quarrix::test::RunProgram;
using quarrix::test::TestBundle;

// Notes the menu bar that the window opens with and, once it is open, queues
// what the player does next.
class PlayerBackend : public fw::HeadlessBackend {
 public:
  enum class Quit { ByMenu, ByKey };
  explicit PlayerBackend(Quit how) : how_(how) {}

  void OpenWindow(fw::Window& window) override {
    HeadlessBackend::OpenWindow(window);
    menu_bar = window.MenuBar;
    saw_menu_bar = window.MenuBar != nullptr;
    fw::InputEvent e;
    if (how_ == Quit::ByMenu) {
      e.kind = fw::InputEvent::Kind::MenuChosen;
      fw::MenuItem* file = window.MenuBar ? window.MenuBar->Child("FileMenu") : nullptr;
      e.menu = file ? file->Child("FileQuit") : nullptr;
    } else {
      e.kind = fw::InputEvent::Kind::Key;
      e.text = "q";
      e.command = true;
    }
    Queue(e);
  }

  std::weak_ptr<fw::MenuBar> menu_bar;
  bool saw_menu_bar = false;

 private:
  Quit how_;
};

TEST(Program, BeendenAndCmdQEndTheProgramWithQuitCodeZero) {
  for (auto how : {PlayerBackend::Quit::ByMenu, PlayerBackend::Quit::ByKey}) {
    SCOPED_TRACE(how == PlayerBackend::Quit::ByMenu ? "Beenden" : "Cmd+Q");
    TestBundle bundle;
    PlayerBackend backend(how);
    EXPECT_EQ(RunProgram(backend, bundle), 0);
    EXPECT_TRUE(backend.Errors().empty());
    // The finalisation closed the window that was still open and dropped the
    // menu bar.
    EXPECT_EQ(backend.OpenWindowCount(), 0);
    EXPECT_TRUE(backend.saw_menu_bar);
    EXPECT_TRUE(backend.menu_bar.expired()) << "the menu bar outlived the program";
  }
}

}  // namespace
