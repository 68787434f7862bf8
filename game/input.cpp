// The player's input: the pointer over the field (paddle and resting ball), a
// click in it (launch), the NEU button (new game) and the space key (start and
// stop the game tick).
//
// Game states (start): 0 no game, 1 ball on paddle, 2 in play, 3 game over.
#include <algorithm>
#include <cstdint>

#include "editions/edition.h"
#include "game/fenster1.h"
#include "game/rules.h"
#include "resources/pictures.h"

namespace quarrix {

namespace {

constexpr std::int32_t kNeuStep = -5;

}  // namespace

void Fenster1::feld_MouseEnter() { SetMouseCursor(leerCursor()); }

void Fenster1::feld_MouseExit() {
  SetMouseCursor(fw::System::Cursors::StandardPointer());
  if (start == 3) {
    for (int i = 0; i < kBallsPerGame; ++i) FindAs<fw::RectControl>("noch", i).SetVisible(true);
  }
}

void Fenster1::feld_MouseMove(std::int32_t X, std::int32_t /*Y*/) {
  if (start == 1) {
    // The paddle follows the pointer and the ball rides on it.
    mausweg();
    const std::int64_t x = std::int64_t{X} - kPaddleHalf;
    mausx = static_cast<std::int32_t>(std::clamp<std::int64_t>(x, 0, kPaddleMax));
    ballweg();
    bally = Edition.kRestingLine;
    ballx = mausx + kBallOnPaddle;
    ballhin();
  }
  maushin();
  if (start == 3) ballweg();
}

bool Fenster1::feld_MouseDown(std::int32_t /*X*/, std::int32_t /*Y*/) {
  if (start == 1) {
    // The launch: the ball goes to the launch line and the tick starts.
    ballweg();
    bally = Edition.kLaunchLine;
    ballx = mausx + kBallOnPaddle;
    ballhin();
    start = 2;
    FindAs<fw::Timer>("Timer1").SetEnabled(true);
  }
  return false;
}

void Fenster1::neu_Action() {
  steine();
  ballzahl = 0;
  w = 0;
  s = kNeuStep;
  z = 0;
  Zahler(0);
  // The first ball comes into play; the other three wait in reserve, also
  // when the game before ended or was broken off with some of them gone.
  FindAs<fw::RectControl>("noch", ballzahl).SetVisible(false);
  for (int i = 1; i < kBallsPerGame; ++i) FindAs<fw::RectControl>("noch", i).SetVisible(true);
  start = 1;
  FindAs<fw::Timer>("Timer1").SetEnabled(false);
}

bool Fenster1::Event_KeyDown(const std::string& Key) {
  // qq remembers what the last space press did: 1 started the tick, 0 stopped it.
  if (Key == " " && qq == 1) {
    FindAs<fw::Timer>("Timer1").SetEnabled(false);
    qq = 0;
  } else if (Key == " " && qq == 0) {
    FindAs<fw::Timer>("Timer1").SetEnabled(true);
    qq = 1;
  }
  return false;
}

void Fenster1::anfang() {
  for (int i = 0; i < kBallsPerGame; ++i) FindAs<fw::RectControl>("noch", i).SetVisible(true);
  level = 0;
}

}  // namespace quarrix
