// The compact edition's frame: no menu bar, the close button "X" that quits
// on its release wherever the pointer is, and the Paint handler that puts the
// window's top edge back to screen y 20.
#include <gtest/gtest.h>

#include <vector>

#include "app/app.h"
#include "framework/framework.h"
#include "harness/harness.h"
#include "widgets/knopf.h"

namespace {

using quarrix::test::Event;
using quarrix::test::Harness;
using quarrix::test::RunProgram;
using quarrix::test::TestBundle;

// Takes the moves the backend has reported since the last call.
std::vector<fw::Point> TakeMoves(fw::HeadlessBackend& backend) {
  std::vector<fw::Point> moves;
  while (auto e = backend.WaitEvent(backend.NowMicros())) {
    if (e->kind == fw::InputEvent::Kind::Moved) moves.push_back({e->x, e->y});
  }
  return moves;
}

TEST(CompactFrame, ThereIsNoMenuBar) {
  Harness h;
  EXPECT_EQ(h.W().MenuBar, nullptr);
  EXPECT_EQ(fw::App()->MenuBar, nullptr);
}

TEST(CompactFrame, TheCloseButtonIsTheLastControlAndAChildOfTheWindow) {
  Harness h;
  const auto& controls = h.W().Controls();
  ASSERT_EQ(controls.size(), 28u);
  const auto* x = dynamic_cast<const quarrix::Knopf*>(controls.back().get());
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->Name, "Knopf1");
  EXPECT_EQ(x->InitialParent, "");
  EXPECT_EQ(x->Left + x->Width, 888);
}

TEST(CompactFrame, PressingXAndReleasingAnywhereQuitsWithCodeZero) {
  struct Case {
    const char* what;
    int release_x, release_y;
  };
  for (const Case& c : {Case{"on the button", 875, 15}, Case{"outside the button", 300, 400},
                        Case{"outside the window", 2000, -50}}) {
    SCOPED_TRACE(c.what);
    Harness h;
    h.MoveTo(870, 10);
    h.Press();
    EXPECT_FALSE(h.Runtime().QuitRequested()) << "quit on the press alone";
    h.MoveTo(c.release_x, c.release_y);
    EXPECT_FALSE(h.Runtime().QuitRequested());
    h.Release();
    EXPECT_TRUE(h.Runtime().QuitRequested());
    EXPECT_EQ(h.Runtime().QuitCode(), 0);
  }
}

TEST(CompactFrame, ThePressedButtonWithoutReleaseQuitsNothing) {
  Harness h;
  h.MoveTo(870, 10);
  h.Press();
  h.MoveTo(500, 500);
  h.Advance(50);
  EXPECT_FALSE(h.Runtime().QuitRequested());
}

TEST(CompactFrame, TheProgramEndsWithCodeZeroThroughTheCloseButton) {
  TestBundle bundle;
  fw::HeadlessBackend backend;
  backend.Queue(Event(fw::InputEvent::Kind::MouseMove, 870, 10));
  backend.Queue(Event(fw::InputEvent::Kind::MouseDown, 870, 10));
  backend.Queue(Event(fw::InputEvent::Kind::MouseMove, 400, 400));
  backend.Queue(Event(fw::InputEvent::Kind::MouseUp, 400, 400));
  EXPECT_EQ(RunProgram(backend, bundle), 0);
  EXPECT_TRUE(backend.Errors().empty());
  EXPECT_EQ(backend.OpenWindowCount(), 0);
}

TEST(CompactFrame, PaintPutsTheWindowsTopBackTo20AndLeavesItsLeft) {
  Harness h;
  auto& backend = h.Backend();
  // The first paint already moved the window up from where it opened.
  EXPECT_EQ(h.W().Top(), 20);
  const int left = backend.Position().x;
  std::vector<fw::Point> moves = TakeMoves(backend);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].y, 20);

  // The player drags the window elsewhere; the next paint puts it back.
  backend.MoveWindow(h.W(), left + 150, 300);
  TakeMoves(backend);
  h.Runtime().Dispatch({fw::InputEvent::Kind::Moved, &h.W(), left + 150, 300});
  h.Runtime().Dispatch({fw::InputEvent::Kind::Expose, &h.W()});
  h.Update();
  EXPECT_EQ(backend.Position().y, 20);
  EXPECT_EQ(backend.Position().x, left + 150);
  moves = TakeMoves(backend);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].y, 20);
  EXPECT_EQ(moves[0].x, left + 150);

  // Already at 20: painting again moves nothing.
  h.Runtime().Dispatch({fw::InputEvent::Kind::Expose, &h.W()});
  h.Update();
  EXPECT_TRUE(TakeMoves(backend).empty());
}

TEST(CompactFrame, TheOpenHandlerFoundTheWindowUnderConstruction) {
  Harness h;
  EXPECT_EQ(h.W().mausy, 730 - 75);
  EXPECT_EQ(h.Runtime().Windows().size(), 1u);
}

}  // namespace
