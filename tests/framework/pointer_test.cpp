// Pointer dispatch: hover with enter and exit, capture after a press.
#include <vector>

#include "tests/framework/headless_fixture.h"

namespace fwtest {
namespace {

using Kind = fw::InputEvent::Kind;

// A canvas that logs its pointer events; whether MouseDown captures is settable.
class LoggingCanvas : public fw::Canvas {
 public:
  LoggingCanvas(std::vector<std::string>& log, std::string name, fw::Rect r, bool capture)
      : log_(log), capture_(capture) {
    Name = std::move(name);
    Left = r.x;
    Top = r.y;
    Width = r.w;
    Height = r.h;
  }
  void MouseEnter() override { Log("enter"); }
  void MouseExit() override { Log("exit"); }
  void MouseMove(int x, int y) override { Log("move", x, y); }
  bool MouseDown(int x, int y) override {
    Log("down", x, y);
    return capture_;
  }
  void MouseDrag(int x, int y) override { Log("drag", x, y); }
  void MouseUp(int x, int y) override { Log("up", x, y); }

 private:
  void Log(const std::string& what) { log_.push_back(Name + " " + what); }
  void Log(const std::string& what, int x, int y) {
    log_.push_back(Name + " " + what + " " + std::to_string(x) + "," + std::to_string(y));
  }
  std::vector<std::string>& log_;
  bool capture_;
};

// "a" at (10, 10) 40x40 captures; "b" at (40, 40) 40x40 lies over it and does not;
// a Rectangle "r" at (0, 90) takes no pointer.
class PointerTest : public HeadlessTest {
 protected:
  PointerTest() {
    auto w = std::make_unique<HookWindow>();
    w->on_create = [this](HookWindow& self) {
      self.AddControl(std::make_unique<LoggingCanvas>(log, "a", fw::Rect{10, 10, 40, 40}, true));
      self.AddControl(std::make_unique<LoggingCanvas>(log, "b", fw::Rect{40, 40, 40, 40}, false));
      auto r = std::make_unique<fw::Rectangle>();
      r->Name = "r";
      r->Top = 90;
      r->Width = 100;
      r->Height = 10;
      self.AddControl(std::move(r));
    };
    window = &Open(std::move(w));
  }

  void Send(Kind kind, int x, int y) { window->DispatchPointer(kind, x, y); }

  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  HookWindow* window = nullptr;
};

TEST_F(PointerTest, MovesReportEnterAndExitAndTheTopmostControlWins) {
  struct Step {
    int x, y;
    std::vector<std::string> expected;
  };
  const Step steps[] = {
      {5, 5, {}},
      {12, 15, {"a enter", "a move 2,5"}},
      {20, 20, {"a move 10,10"}},
      {45, 45, {"a exit", "b enter", "b move 5,5"}},  // b lies over a
      {79, 79, {"b move 39,39"}},
      {80, 79, {"b exit"}},
      {50, 95, {}},  // a rectangle takes no pointer
      {-3, 20, {}},
  };
  for (const Step& s : steps) {
    Send(Kind::MouseMove, s.x, s.y);
    EXPECT_EQ(TakeLog(), s.expected) << "move to " << s.x << "," << s.y;
  }
}

TEST_F(PointerTest, APressThatCapturesGetsTheDragsAndTheReleaseEvenOutside) {
  Send(Kind::MouseMove, 20, 20);
  Send(Kind::MouseDown, 20, 20);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a enter", "a move 10,10", "a down 10,10"}));
  Send(Kind::MouseMove, 60, 60);  // over b: no exit or enter while captured
  Send(Kind::MouseMove, 200, -20);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a drag 50,50", "a drag 190,-30"}));
  Send(Kind::MouseUp, 200, -20);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a up 190,-30", "a exit"}));
  Send(Kind::MouseMove, 20, 20);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a enter", "a move 10,10"}));
}

TEST_F(PointerTest, AReleaseOverAnotherControlEntersItAfterTheCapturingOneGetsTheRelease) {
  Send(Kind::MouseDown, 20, 20);
  Send(Kind::MouseUp, 60, 60);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a enter", "a down 10,10", "a up 50,50", "a exit",
                                                 "b enter"}));
}

TEST_F(PointerTest, APressThatDoesNotCaptureLeavesMovesAndReleaseToTheHover) {
  Send(Kind::MouseDown, 60, 60);
  Send(Kind::MouseMove, 70, 70);
  Send(Kind::MouseUp, 70, 70);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"b enter", "b down 20,20", "b move 30,30"}));
}

TEST_F(PointerTest, AHiddenControlTakesNoPointer) {
  static_cast<fw::RectControl*>(window->FindControl("b"))->SetVisible(false);
  Send(Kind::MouseMove, 45, 45);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a enter", "a move 35,35"}));
}

TEST_F(PointerTest, PointerEventsFromTheLoopReachTheWindowInContentCoordinates) {
  Queue(Kind::MouseMove, window, 20, 20);
  Queue(Kind::MouseDown, window, 20, 20);
  Queue(Kind::MouseUp, nullptr, 21, 22);  // no window named: the front window
  RunUntilMs(1);
  EXPECT_EQ(TakeLog(),
            (std::vector<std::string>{"a enter", "a move 10,10", "a down 10,10", "a up 11,12"}));
}

// A handler binds only when it takes the event's arguments and gives its
// result, and only on a control that raises the event: the event's key holds
// the signature and the class that raises it, so anything else does not
// compile.
constexpr auto kNoArguments = [] {};
constexpr auto kPoint = [](int, int) {};
constexpr auto kPointAnswered = [](int, int) { return true; };
constexpr auto kPainter = [](fw::Graphics&) {};
static_assert(fw::CanBind<fw::Canvas, fw::MouseDown, decltype(kPointAnswered)>);
static_assert(!fw::CanBind<fw::Canvas, fw::MouseDown, decltype(kPoint)>,
              "MouseDown gives a result");
static_assert(!fw::CanBind<fw::Canvas, fw::MouseDown, decltype(kNoArguments)>);
static_assert(fw::CanBind<fw::Canvas, fw::MouseMove, decltype(kPoint)>);
static_assert(!fw::CanBind<fw::Canvas, fw::MouseEnter, decltype(kPoint)>);
static_assert(fw::CanBind<fw::Timer, fw::Action, decltype(kNoArguments)>);
static_assert(!fw::CanBind<fw::Timer, fw::Action, void (*)(fw::Control&)>);
static_assert(fw::CanBind<fw::Canvas, fw::Paint, decltype(kPainter)>);
static_assert(!fw::CanBind<fw::Canvas, fw::Paint, decltype(kNoArguments)>);
// The owner: a key binds on its class and those built on it, nowhere else.
static_assert(fw::CanBind<fw::RectControl, fw::MouseDown, decltype(kPointAnswered)>);
static_assert(!fw::CanBind<fw::Canvas, fw::Action, decltype(kNoArguments)>, "a timer's event");
static_assert(!fw::CanBind<fw::Timer, fw::MouseMove, decltype(kPoint)>, "a timer has no pointer");
static_assert(!fw::CanBind<fw::RectControl, fw::Paint, decltype(kPainter)>, "a canvas's event");
static_assert(!fw::CanBind<fw::Rectangle, fw::Paint, decltype(kPainter)>);

TEST_F(PointerTest, HandlersBoundByNameReceiveTheArgumentsAndGiveTheResult) {
  fw::Canvas canvas;
  canvas.Width = canvas.Height = 10;
  int seen_x = -1, seen_y = -1;
  canvas.AddHandler(fw::MouseDown, [&](int x, int y) {
    seen_x = x;
    seen_y = y;
    return true;
  });
  EXPECT_TRUE(canvas.MouseDown(3, 4));
  EXPECT_EQ(seen_x, 3);
  EXPECT_EQ(seen_y, 4);
  EXPECT_NO_THROW(canvas.MouseMove(1, 1)) << "no handler: nothing happens";
}

}  // namespace
}  // namespace fwtest
