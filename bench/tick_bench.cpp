// The cost of the game's hot paths on the headless backend: one game tick with
// the ball in flight (no hit), one with a brick hit at every tick, and NEU.
#include <benchmark/benchmark.h>

#include "harness/harness.h"

namespace {

using quarrix::test::Harness;

// A game in play with the ball in the open field, the paddle away from it.
void InPlay(Harness& h) {
  auto& win = h.W();
  win.neu_Action();
  win.start = 2;
  fw::Point o = h.WindowOrigin();
  h.SetScreenMouse(o.x + 70 + 400, o.y + 400);
  h.Update();
}

void PlaceBall(quarrix::Fenster1& win, int x, int y, int w, int s) {
  win.ballx = x;
  win.bally = y;
  win.w = w;
  win.s = s;
}

// The tick alone: erase and draw two sprites, the edge and zone tests.
void BM_TickInFlight(benchmark::State& state) {
  Harness h;
  InPlay(h);
  auto& win = h.W();
  for (auto _ : state) {
    PlaceBall(win, 300, 300, 3, 4);
    win.Timer1_Action();
  }
  h.Update();
}
BENCHMARK(BM_TickInFlight);

// The tick and the present of what it drew, as the event loop runs it.
void BM_TickInFlightAndPresent(benchmark::State& state) {
  Harness h;
  InPlay(h);
  auto& win = h.W();
  for (auto _ : state) {
    PlaceBall(win, 300, 300, 3, 4);
    win.Timer1_Action();
    h.Update();
  }
}
BENCHMARK(BM_TickInFlightAndPresent);

// A tick that knocks out a brick: the brick erased in the field image and
// refreshed, the score written to the four digits, the score note; then the
// repaint and present. The same brick is set back before each tick.
void BM_TickBrickHitAndPresent(benchmark::State& state) {
  Harness h;
  InPlay(h);
  auto& win = h.W();
  for (auto _ : state) {
    win.li[1] = 116;
    win.z = 0;
    PlaceBall(win, 135, 170, 0, -5);  // rising under lilac brick 1
    win.Timer1_Action();
    h.Update();
    h.Backend().Notes().clear();
  }
  if (win.z != 1) state.SkipWithError("the tick did not hit the brick");
}
BENCHMARK(BM_TickBrickHitAndPresent);

// NEU: the field rebuilt with 25 bricks, the score display, and the repaint.
void BM_Neu(benchmark::State& state) {
  Harness h;
  auto& win = h.W();
  for (auto _ : state) {
    win.neu_Action();
    h.Update();
  }
}
BENCHMARK(BM_Neu);

}  // namespace
