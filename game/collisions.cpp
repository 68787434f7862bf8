// The collision rules: the inclusive range test, the bricks and obstacles, and
// the paddle. They change the steps s and w, the score, the brick rows and the
// field image; the game tick moves the ball after they return.
#include <cstdint>
#include <vector>

#include "editions/edition.h"
#include "game/fenster1.h"
#include "widgets/int32.h"

namespace quarrix {

namespace {

constexpr std::int32_t kBallHalf = 15;  // ball centre from its left side
constexpr std::int32_t kBallSize = 30;
constexpr std::int32_t kBandDepth = 30;   // a row band runs Y..Y+30
constexpr std::int32_t kBrickSpan = 100;  // a brick takes ball centres A..A+100
constexpr std::int32_t kBrickWidth = 100;
constexpr std::int32_t kBrickHeight = 30;
constexpr std::int32_t kObstacleBandTop = 400;
constexpr std::int32_t kObstacleBandBottom = 425;
constexpr std::int32_t kPaddleWidth = 100;

// The brick rows in the order both passes test them, lowest row first.
struct BrickRow {
  std::vector<std::int32_t> Fenster1::*slots;
  std::int32_t top;
  std::int32_t points;
};
constexpr BrickRow kRows[] = {
    {&Fenster1::li, 145, 1}, {&Fenster1::ge, 110, 5}, {&Fenster1::bl, 75, 10},
    {&Fenster1::gn, 40, 15}, {&Fenster1::rt, 5, 20},
};

struct Span {
  std::int32_t from;
  std::int32_t to;
};

// The x spans of the obstacles that stop a rising ball at `level` (above 0).
std::vector<Span> ObstacleSpans(std::int32_t level) {
  if constexpr (Edition::kSingleObstacle) {
    return {{250, 350}};
  } else {
    if (level == 1) return {{250, 350}};
    return {{100, 200}, {400, 500}};
  }
}

// Knocks out the brick of one row under ball centre c. A hit from below gives
// the step 2 + level (level read after the score routine has run), a hit from
// above -2.
void BrickLoop(Fenster1& win, const BrickRow& row, std::int32_t c, bool from_below) {
  for (int i = 0; i <= 4; ++i) {
    std::vector<std::int32_t>& slots = win.*row.slots;
    const std::int64_t left = slots[i];
    if (!(left > 0 && left <= c && c <= left + kBrickSpan)) continue;
    const std::int32_t a = slots[i];
    fw::NotNil(win.p1, "picture p1");
    fw::NotNil(win.p, "picture p")
        .Graphics()
        .DrawPicture(win.p1, a, row.top, kBrickWidth, kBrickHeight, a, row.top, kBrickWidth,
                     kBrickHeight);
    win.FindAs<fw::RectControl>("feld").RefreshRect(a, row.top, kBrickWidth, kBrickHeight, true);
    slots[i] = 0;
    win.z = AddWrap(win.z, row.points);
    win.Zahler(win.z);
    win.s = from_below ? AddWrap(2, win.level) : -2;
  }
}

void EdgeNote(Fenster1& win) {
  fw::NotePlayer& player = win.FindAs<fw::NotePlayer>("NotePlayer1");
  player.PlayNote(60, 0);
  player.Instrument = 14;
  player.PlayNote(60, 127);
}

}  // namespace

bool Fenster1::vonbis(std::int32_t v, std::int32_t lo, std::int32_t hi) {
  std::int32_t clamped = v;
  if (clamped < lo) clamped = lo;
  if (clamped > hi) clamped = hi;
  return clamped == v;
}

void Fenster1::auswertung() {
  const std::int32_t c = AddWrap(ballx, kBallHalf);

  if (s < 0) {
    for (const BrickRow& row : kRows) {
      if (vonbis(bally, row.top, row.top + kBandDepth)) BrickLoop(*this, row, c, true);
    }
    if (0 < level && vonbis(bally, kObstacleBandTop, kObstacleBandBottom)) {
      for (const Span& span : ObstacleSpans(level)) {
        if (span.from <= c && c <= span.to) {
          s = 2;
          EdgeNote(*this);
        }
      }
    }
  }

  if (s > 0) {
    for (const BrickRow& row : kRows) {
      if (vonbis(AddWrap(bally, kBallSize), row.top, row.top + kBandDepth)) {
        BrickLoop(*this, row, c, false);
      }
    }
  }
}

void Fenster1::auswertung_maus() {
  const std::int32_t c = AddWrap(ballx, kBallHalf);
  if (mausx < c && std::int64_t{c} < std::int64_t{mausx} + kPaddleWidth) {
    s = -5;
    w = TruncToInt32((static_cast<double>(c) - mausx - 50) / 12.0);
    fw::NotePlayer& player = FindAs<fw::NotePlayer>("NotePlayer1");
    player.Instrument = 14;
    player.PlayNote(62, 127);
  }
}

}  // namespace quarrix
