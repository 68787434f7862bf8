#pragma once
// A headless runtime per test, a window whose hooks the test fills in, and
// pixel checks that say where and what differs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "framework/backends/headless/headless_backend.h"
#include "framework/framework.h"
#include "picture_test_support.h"

namespace fw {
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.w << "x" << r.h << "}";
}
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace fw

namespace fwtest {

class HookWindow : public fw::Window {
 public:
  std::function<void(HookWindow&)> on_layout, on_create, on_open, on_close;
  std::function<void(HookWindow&, fw::Graphics&)> on_paint;
  std::function<bool(HookWindow&, const std::string&)> on_key;

  void Layout() override {
    if (on_layout) on_layout(*this);
  }
  void CreateControls() override {
    if (on_create) on_create(*this);
  }
  void Event_Open() override {
    if (on_open) on_open(*this);
  }
  void Event_Close() override {
    if (on_close) on_close(*this);
  }
  void Event_Paint(fw::Graphics& g) override {
    if (on_paint) on_paint(*this, g);
  }
  bool Event_KeyDown(const std::string& key) override { return on_key && on_key(*this, key); }
};

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() {
    auto backend = std::make_unique<fw::HeadlessBackend>();
    backend_ = backend.get();
    runtime_ = std::make_unique<fw::Runtime>(std::move(backend));
  }

  fw::HeadlessBackend& backend() { return *backend_; }
  fw::Runtime& runtime() { return *runtime_; }

  // Registers the window (under `class_name`, if any) and constructs it.
  HookWindow& Open(std::unique_ptr<HookWindow> window, const std::string& class_name = "") {
    auto& ref = static_cast<HookWindow&>(runtime_->AdoptWindow(std::move(window), class_name));
    ref.Constructor();
    return ref;
  }

  // Runs the event loop's passes until the virtual clock reads `ms`.
  void RunUntilMs(std::int64_t ms) {
    const std::int64_t target = ms * 1000;
    while (backend_->NowMicros() < target || backend_->HasQueued()) {
      auto next = runtime_->NextDeadline();
      runtime_->RunOnce(next && *next < target ? *next : target);
      if (runtime_->QuitRequested()) return;
    }
  }

  void Queue(fw::InputEvent::Kind kind, fw::Window* window, int x = 0, int y = 0) {
    fw::InputEvent e;
    e.kind = kind;
    e.window = window;
    e.x = x;
    e.y = y;
    backend_->Queue(e);
  }

  fw::HeadlessBackend* backend_ = nullptr;
  std::unique_ptr<fw::Runtime> runtime_;
};

// Pixel checks that name the position, the expected and the actual colour.
using quarrix_test::PixelIs;

// A picture of one colour.
inline std::shared_ptr<fw::Picture> Solid(int width, int height, fw::Color color) {
  auto picture = fw::NewPicture(width, height, 32);
  picture->Graphics().ForeColor = color;
  picture->Graphics().FillRect(0, 0, width, height);
  return picture;
}

}  // namespace fwtest
