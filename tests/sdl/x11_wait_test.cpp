// The wait on the X connection (WaitX11Connection) against a real X server: a
// private Xvfb, an SDL window on it and a second client that sends it events.
// Skipped when Xvfb is not installed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/backends/sdl/sdl_handles.h"
#include "framework/backends/sdl/x11_pointer.h"

// Xlib's macros (Bool, None, Status) come after gtest's names.
// clang-format off
#include <SDL_syswm.h>
#include <X11/Xlib.h>
// clang-format on

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

bool XvfbInstalled() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string file = dirs.substr(start, end - start) + "/Xvfb";
    if (access(file.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// An Xvfb of its own: the server picks a free display number and writes it to
// fd 3, and ends with the object.
class PrivateXvfb {
 public:
  PrivateXvfb() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;  // the dup to fd 3 stays open in Xvfb
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {"Xvfb", "-displayfd", "3",         "-screen",
                                     "0",    "640x480x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    // The number comes with a newline once the server listens.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto until = Clock::now() + std::chrono::seconds(20);
    while (pid_ > 0 && Clock::now() < until && poll(&p, 1, 100) >= 0) {
      char c = 0;
      if ((p.revents & (POLLIN | POLLHUP)) == 0) continue;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~PrivateXvfb() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  PrivateXvfb(const PrivateXvfb&) = delete;
  PrivateXvfb& operator=(const PrivateXvfb&) = delete;

  // ":N", or "" when the server did not start.
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

struct DisplayCloser {
  void operator()(Display* d) const { XCloseDisplay(d); }
};

class X11WaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
    xvfb_ = std::make_unique<PrivateXvfb>();
    ASSERT_FALSE(xvfb_->Name().empty()) << "Xvfb did not start";
    setenv("DISPLAY", xvfb_->Name().c_str(), 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    sdl_started_ = true;
    window_.reset(SDL_CreateWindow("wait", 0, 0, 64, 64, SDL_WINDOW_SHOWN));
    ASSERT_TRUE(window_) << SDL_GetError();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window_.get(), &info));
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    display_ = info.info.x11.display;
    xwindow_ = info.info.x11.window;
    other_.reset(XOpenDisplay(xvfb_->Name().c_str()));
    ASSERT_TRUE(other_) << "a second client could not connect";
    // Take in everything the window's start brought, until the connection is quiet.
    for (int i = 0; i < 200; ++i) {
      XSync(display_, False);
      SDL_PumpEvents();
      SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
      if (XPending(display_) == 0) return;
      SDL_Delay(10);
    }
    FAIL() << "the X connection does not settle";
  }

  void TearDown() override {
    other_.reset();
    window_.reset();
    if (sdl_started_) SDL_Quit();
  }

  // The second client sends the window a message and waits until the X
  // server has handled it; the message then waits on the window's connection.
  // (Public for the sending thread.)
 public:
  void SendFromOtherClient() {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = xwindow_;
    e.xclient.message_type = XInternAtom(other_.get(), "QUARRIX_TEST_MESSAGE", False);
    e.xclient.format = 32;
    XSendEvent(other_.get(), xwindow_, False, NoEventMask, &e);
    XSync(other_.get(), False);
  }

 protected:
  bool SocketReadable(int timeout_ms) {
    pollfd p{ConnectionNumber(display_), POLLIN, 0};
    return poll(&p, 1, timeout_ms) == 1;
  }

  std::unique_ptr<PrivateXvfb> xvfb_;
  bool sdl_started_ = false;
  fw::sdl::WindowPtr window_;
  Display* display_ = nullptr;
  ::Window xwindow_ = 0;
  std::unique_ptr<Display, DisplayCloser> other_;
};

// The flush that sends a buffered request also reads what waits on the
// connection into Xlib's queue: the wait must see it there, not sleep on a
// socket that has nothing left.
TEST_F(X11WaitTest, AnEventReadWhileSendingBufferedRequestsEndsTheWaitAtOnce) {
  SendFromOtherClient();
  ASSERT_TRUE(SocketReadable(5000)) << "the message did not reach the window's connection";
  ASSERT_EQ(XEventsQueued(display_, QueuedAlready), 0);
  XNoOp(display_);  // a request that stays in Xlib's buffer until a flush

  const auto start = Clock::now();
  const int ready = fw::sdl::WaitX11Connection(window_.get(), 3'000'000);
  const auto waited = Clock::now() - start;

  EXPECT_EQ(ready, 1) << "the wait slept through input that Xlib had already read";
  EXPECT_LT(waited, milliseconds(1500)) << "the wait took its 3 s timeout";
  EXPECT_EQ(XEventsQueued(display_, QueuedAlready), 1) << "the message is in Xlib's queue";
}

// Input that comes during the wait ends it; a quiet connection sleeps until
// the timeout, buffered requests or not.
TEST_F(X11WaitTest, TheWaitEndsWithInputOrAtItsTimeout) {
  for (bool buffered : {false, true}) {
    SCOPED_TRACE(buffered ? "a request buffered" : "nothing buffered");
    if (buffered) XNoOp(display_);
    auto start = Clock::now();
    EXPECT_EQ(fw::sdl::WaitX11Connection(window_.get(), 200'000), 0);
    EXPECT_GE(Clock::now() - start, milliseconds(200));

    // The message arrives a moment into a long wait.
    if (buffered) XNoOp(display_);
    SDL_Thread* sender = SDL_CreateThread(
        [](void* self) {
          SDL_Delay(100);
          static_cast<X11WaitTest*>(self)->SendFromOtherClient();
          return 0;
        },
        "sender", this);
    ASSERT_TRUE(sender);
    start = Clock::now();
    const int ready = fw::sdl::WaitX11Connection(window_.get(), 3'000'000);
    const auto waited = Clock::now() - start;
    SDL_WaitThread(sender, nullptr);
    EXPECT_EQ(ready, 1);
    EXPECT_LT(waited, milliseconds(1500));
    XSync(display_, False);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
}

}  // namespace
