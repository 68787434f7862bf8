// The event loop: start-up, quitting, the report of unhandled exceptions,
// window construction and the registry of implicit windows.
#include <stdexcept>
#include <vector>

#include "tests/framework/headless_fixture.h"

namespace fwtest {
namespace {

using Kind = fw::InputEvent::Kind;

// The tests drive the loop through the HeadlessTest runtime and backend. They queue input with
// backend().Queue or Queue, then read the results back from log, End() and the backend's records.
class EventLoopTest : public HeadlessTest {
 protected:
  // What the program's main routine does around the loop.
  void GuardedLoop() {
    // Exceptions are caught outside RunEventLoop and handed to ReportUnhandledException. The tests
    // below show that report writing to stderr, adding one entry to backend().Errors() and making
    // End() return 1.
    try {
      runtime().RunEventLoop();
    } catch (...) {
      runtime().ReportUnhandledException(std::current_exception());
    }
  }

  // Filled by the handlers each test installs; the expected vectors check its exact order.
  std::vector<std::string> log;
};

// Three keys are queued, but the "q" handler calls Quit(7). So "b" must still be queued
// afterwards, and End() returns the quit code 7. The startup callback given to Initialise runs
// before any key is handled.
TEST_F(EventLoopTest, TheStartupCallbackRunsOnceBeforeTheFirstEvent) {
  HookWindow* window = nullptr;
  runtime().Initialise([&] {
    log.push_back("startup");
    auto w = std::make_unique<HookWindow>();
    w->on_key = [&](HookWindow&, const std::string& key) {
      log.push_back("key " + key);
      if (key == "q") fw::Quit(7);
      return true;
    };
    window = &Open(std::move(w));
  });
  fw::InputEvent a{Kind::Key};
  a.text = "a";
  fw::InputEvent q{Kind::Key};
  q.text = "q";
  fw::InputEvent b{Kind::Key};
  b.text = "b";
  backend().Queue(a);
  backend().Queue(q);
  backend().Queue(b);

  runtime().RunEventLoop();

  EXPECT_EQ(log, (std::vector<std::string>{"startup", "key a", "key q"}));
  EXPECT_TRUE(backend().HasQueued()) << "the loop went on after the quit";
  EXPECT_EQ(runtime().End(), 7);
  EXPECT_FALSE(runtime().ExceptionReported());
  ASSERT_NE(window, nullptr);
}

// Both timers have Period 5 and fire in the order they were set up. At 5'000 and 10'000 µs both
// run. At 15'000 µs first calls Quit, so second's third run never happens and the clock stops at
// 15'000.
TEST_F(EventLoopTest, QuitInATimerActionEndsTheLoopBeforeTheNextHandler) {
  Open(std::make_unique<HookWindow>());
  fw::Timer first, second;
  for (fw::Timer* t : {&first, &second}) {
    t->Period = 5;
    t->SetEnabled(true);
  }
  first.AddHandler(fw::Action, [&] {
    log.push_back("first");
    if (runtime().NowMicros() >= 15'000) fw::Quit(0);
  });
  second.AddHandler(fw::Action, [&] { log.push_back("second"); });

  runtime().RunEventLoop();

  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first", "second", "first"}));
  EXPECT_EQ(runtime().End(), 0);
  EXPECT_EQ(backend().NowMicros(), 15'000);
}

// The handler quits with 0 and then throws at its first firing, at 3'000 µs. End() is still 1,
// because the reported exception outranks the quit code.
TEST_F(EventLoopTest, AnExceptionInATimerActionIsReportedAndTheProgramEndsWithOne) {
  Open(std::make_unique<HookWindow>());
  fw::Timer timer;
  timer.Period = 3;
  timer.AddHandler(fw::Action, [] {
    fw::Quit(0);  // a quit code does not hide the failure
    throw fw::NilObjectException("picture r1");
  });
  timer.SetEnabled(true);

  testing::internal::CaptureStderr();
  GuardedLoop();
  const std::string err = testing::internal::GetCapturedStderr();

  EXPECT_NE(err.find("fw::NilObjectException"), std::string::npos) << err;
  EXPECT_NE(err.find("picture r1"), std::string::npos) << err;
  ASSERT_EQ(backend().Errors().size(), 1u);
  EXPECT_NE(backend().Errors()[0].find("picture r1"), std::string::npos);
  EXPECT_TRUE(runtime().ExceptionReported());
  EXPECT_EQ(runtime().End(), 1);
  EXPECT_EQ(backend().NowMicros(), 3'000);
}

// The key handler throws from inside RunEventLoop, so this covers an exception leaving the loop
// itself rather than a timer action.
TEST_F(EventLoopTest, AnExceptionEscapingTheLoopReachesTheReport) {
  runtime().Initialise([&] {
    auto w = std::make_unique<HookWindow>();
    w->on_key = [](HookWindow&, const std::string&) -> bool {
      throw std::out_of_range("brick row 7");
    };
    Open(std::move(w));
  });
  fw::InputEvent key{Kind::Key};
  key.text = " ";
  backend().Queue(key);

  testing::internal::CaptureStderr();
  GuardedLoop();
  const std::string err = testing::internal::GetCapturedStderr();

  EXPECT_NE(err.find("std::out_of_range"), std::string::npos) << err;
  EXPECT_NE(err.find("brick row 7"), std::string::npos) << err;
  EXPECT_EQ(backend().Errors().size(), 1u);
  EXPECT_EQ(runtime().End(), 1);
}

// The startup callback throws, so the loop never reads the queued Quit event and it stays in the
// backend's queue.
TEST_F(EventLoopTest, AnExceptionInTheStartupSkipsTheLoop) {
  runtime().Initialise([] { throw fw::NilObjectException("App"); });
  backend().Queue({Kind::Quit});
  testing::internal::CaptureStderr();
  GuardedLoop();
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(backend().HasQueued());
  EXPECT_EQ(runtime().End(), 1);
}

// With no queued events and no enabled timers, RunEventLoop throws std::runtime_error instead of
// waiting forever.
TEST_F(EventLoopTest, ALoopWithNothingToWaitForFailsInsteadOfHanging) {
  Open(std::make_unique<HookWindow>());
  EXPECT_THROW(runtime().RunEventLoop(), std::runtime_error);
}

TEST_F(EventLoopTest, TheSystemsQuitRequestEndsTheLoopWithZero) {
  Open(std::make_unique<HookWindow>());
  backend().Queue({Kind::Quit});
  runtime().RunEventLoop();
  EXPECT_EQ(runtime().End(), 0);
}

// Construction runs in a fixed order. The layout hook sets Width and Height, the create hook adds
// a Canvas named "feld", and the open hook can already find it. The frame buffer takes the 120 by
// 80 size set during layout.
TEST_F(EventLoopTest, ConstructionRaisesLayoutControlsMenuHandlersThenOpen) {
  auto w = std::make_unique<HookWindow>();
  w->on_layout = [&](HookWindow& self) {
    log.push_back("layout");
    self.Width = 120;
    self.Height = 80;
  };
  w->on_create = [&](HookWindow& self) {
    log.push_back("controls");
    auto c = std::make_unique<fw::Canvas>();
    c->Name = "feld";
    self.AddControl(std::move(c));
  };
  w->on_open = [&](HookWindow& self) {
    log.push_back(self.FindControl("feld") ? "open, feld there" : "open, no feld");
  };
  HookWindow& window = Open(std::move(w));
  EXPECT_EQ(log, (std::vector<std::string>{"layout", "controls", "open, feld there"}));
  EXPECT_EQ(window.FrameBuffer().Width(), 120);
  EXPECT_EQ(window.FrameBuffer().Height(), 80);
  EXPECT_TRUE(window.IsOpen());
  EXPECT_EQ(backend().OpenWindowCount(), 1);
}

// ImplicitWindow already returns the window while its layout hook runs, before Open returns. It
// stays tied to the class name until ReleaseWindowLists clears every list and closes the windows
// in the backend.
TEST_F(EventLoopTest, TheImplicitWindowIsFoundFromTheStartOfItsConstructionUntilItCloses) {
  const std::string cls = "Fenster1.Fenster1";
  std::vector<fw::Window*> seen;
  auto w = std::make_unique<HookWindow>();
  fw::Window* expected = w.get();
  w->on_layout = [&](HookWindow&) { seen.push_back(runtime().ImplicitWindow(cls)); };
  w->on_open = [&](HookWindow&) { seen.push_back(runtime().ImplicitWindow(cls)); };
  EXPECT_EQ(runtime().ImplicitWindow(cls), nullptr);
  Open(std::move(w), cls);
  EXPECT_EQ(seen, (std::vector<fw::Window*>{expected, expected}));
  EXPECT_EQ(runtime().ImplicitWindow(cls), expected);
  EXPECT_EQ(runtime().ImplicitWindow("Other.Other"), nullptr);

  runtime().ReleaseWindowLists();
  EXPECT_EQ(runtime().ImplicitWindow(cls), nullptr);
  EXPECT_TRUE(runtime().Windows().empty());
  EXPECT_EQ(backend().OpenWindowCount(), 0);
}

TEST_F(EventLoopTest, TheCloseBoxRaisesCloseAndAQuitThereEndsTheLoop) {
  auto w = std::make_unique<HookWindow>();
  w->on_close = [&](HookWindow&) {
    log.push_back("close");
    fw::Quit(0);
  };
  // The close box arrives as a CloseWindow event aimed at this window and raises on_close.
  HookWindow& window = Open(std::move(w), "Fenster1.Fenster1");
  Queue(Kind::CloseWindow, &window);
  runtime().RunEventLoop();
  EXPECT_EQ(log, std::vector<std::string>{"close"});
  EXPECT_EQ(runtime().End(), 0);
  // The finalisation releases the window.
  EXPECT_EQ(runtime().ImplicitWindow("Fenster1.Fenster1"), &window);
}

// No close handler quits here, so the CloseWindow event closes the window and drops it from the
// registry and from Windows(). RunUntilMs(1) gives the loop time to take both queued events.
TEST_F(EventLoopTest, AWindowThatDoesNotQuitOnCloseIsClosedAndForgotten) {
  HookWindow& window = Open(std::make_unique<HookWindow>(), "Tool.Tool");
  Queue(Kind::CloseWindow, &window);
  Queue(Kind::Key, &window);  // an event for the closed window goes nowhere
  RunUntilMs(1);
  EXPECT_EQ(runtime().ImplicitWindow("Tool.Tool"), nullptr);
  EXPECT_TRUE(runtime().Windows().empty());
  EXPECT_EQ(backend().OpenWindowCount(), 0);
}

// UpdateWindows(true) paints once. An Expose event then paints again and presents the whole 100 by
// 100 window as a single rectangle.
TEST_F(EventLoopTest, ExposeRepaintsTheWholeWindowWithItsPaintEvent) {
  int paints = 0;
  auto w = std::make_unique<HookWindow>();
  w->on_paint = [&](HookWindow&, fw::Graphics&) { ++paints; };
  HookWindow& window = Open(std::move(w));
  runtime().UpdateWindows(true);
  EXPECT_EQ(paints, 1);
  Queue(Kind::Expose, &window);
  RunUntilMs(1);
  EXPECT_EQ(paints, 2);
  EXPECT_EQ(backend().LastPresented(), (std::vector<fw::Rect>{{0, 0, 100, 100}}));
}

// RegisterApplication takes ownership of the object, and fw::App() returns that same object by
// address.
TEST_F(EventLoopTest, TheRegisteredApplicationIsTheOneTheQueryReturns) {
  auto app = std::make_unique<fw::Application>();
  fw::Application* raw = app.get();
  runtime().RegisterApplication(std::move(app));
  EXPECT_EQ(fw::App(), raw);
}

}  // namespace
}  // namespace fwtest
