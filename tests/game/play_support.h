#pragma once
// Helpers for the scenarios that play the game through the harness: the notes
// as (note, velocity) pairs, the global pointer placed for a paddle position,
// single ticks, and probes for where the ball is drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editions/edition.h"
#include "harness/harness.h"
#include "widgets/knopf.h"

namespace quarrix::test {

using NoteSeq = std::vector<std::pair<int, int>>;  // (note, velocity)

inline const NoteSeq kEdgeNote = {{60, 0}, {60, 127}};
inline const NoteSeq kLostBallNote = {{50, 0}, {50, 127}};
inline const NoteSeq kPaddleNote = {{62, 127}};
inline const NoteSeq kScoreNote = {{62, 0}, {62, 127}};

inline NoteSeq Played(Harness& h) {
  NoteSeq seq;
  for (const auto& n : h.TakeNotes()) seq.push_back({n.note, n.velocity});
  return seq;
}

inline NoteSeq Repeat(const NoteSeq& one, int times) {
  NoteSeq seq;
  for (int i = 0; i < times; ++i) seq.insert(seq.end(), one.begin(), one.end());
  return seq;
}

inline fw::Timer& Timer1(Harness& h) { return h.W().FindAs<fw::Timer>("Timer1"); }
inline bool TimerOn(Harness& h) { return Timer1(h).Enabled(); }
inline bool Reserve(Harness& h, int i) {
  return h.W().FindAs<fw::RectControl>("noch", i).Visible();
}
inline std::string Reserves(Harness& h) {
  std::string r;
  for (int i = 0; i < 4; ++i) r += Reserve(h, i) ? '1' : '0';
  return r;
}
inline std::string Display(Harness& h) {
  std::string d;
  for (int i = 0; i < 4; ++i) d += h.W().FindAs<Knopf>("zahl", i).Text;
  return d;
}

// Puts only the global pointer where the tick turns it into paddle position
// `mausx` (window x = mausx + 70); no pointer event reaches the window.
inline void PointerForPaddle(Harness& h, int mausx) {
  fw::Point o = h.WindowOrigin();
  h.SetScreenMouse(o.x + 70 + mausx, o.y + 400);
}

// NEU, run directly, and the field repainted with the new bricks.
inline void NewGame(Harness& h) {
  h.W().neu_Action();
  h.Update();
}

// One game tick, run directly, then the window repainted and presented.
inline void Tick(Harness& h) {
  h.W().Timer1_Action();
  h.Update();
}

// Runs the timer for one period: exactly one tick when it is enabled.
inline void OnePeriod(Harness& h) { h.Advance(Edition.kTimerPeriod); }

inline void SetBall(Harness& h, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t s) {
  auto& win = h.W();
  win.ballx = x;
  win.bally = y;
  win.w = w;
  win.s = s;
}

inline int BrickCount(Harness& h) {
  auto& win = h.W();
  int n = 0;
  for (const auto* row : {&win.rt, &win.gn, &win.bl, &win.ge, &win.li}) {
    for (int i = 0; i < 5; ++i) n += (*row)[i] != 0;
  }
  return n;
}

// A point of a sprite where it differs from what the working image holds
// under it at (fx, fy): where drawing it shows. nullopt when none differs.
inline std::optional<std::pair<int, int>> TellingPixel(Harness& h, const fw::Picture& sprite,
                                                       int fx, int fy) {
  const auto& p = *h.W().p;
  for (int y = sprite.Height() / 2; y < sprite.Height(); ++y) {
    for (int x = sprite.Width() / 2; x < sprite.Width(); ++x) {
      fw::Color c = sprite.PixelColor(x, y);
      if (c != 0xFFFFFF && c != p.PixelColor(fx + x, fy + y)) return std::make_pair(x, y);
    }
  }
  return std::nullopt;
}

// Checks that the ball sprite shows with its top-left corner at field (fx, fy).
inline void ExpectBallAt(Harness& h, int fx, int fy) {
  const auto& ball = *h.W().ball;
  auto probe = TellingPixel(h, ball, fx, fy);
  ASSERT_TRUE(probe) << "the ball picture cannot be told apart from the field at " << fx << ","
                     << fy;
  auto [x, y] = *probe;
  fw::Color want = ball.PixelColor(x, y);
  fw::Color got = h.FieldPixel(fx + x, fy + y);
  EXPECT_EQ(got, want) << "ball expected at field (" << fx << "," << fy << "): pixel (" << fx + x
                       << "," << fy + y << ") expected " << std::hex << want << " got " << got;
}

// Checks that the field shows the working image (no ball) over the ball box at (fx, fy).
inline void ExpectNoBallAt(Harness& h, int fx, int fy) {
  const auto& ball = *h.W().ball;
  auto probe = TellingPixel(h, ball, fx, fy);
  ASSERT_TRUE(probe);
  auto [x, y] = *probe;
  fw::Color want = h.W().p->PixelColor(fx + x, fy + y);
  fw::Color got = h.FieldPixel(fx + x, fy + y);
  EXPECT_EQ(got, want) << "no ball expected at field (" << fx << "," << fy << "): pixel (" << fx + x
                       << "," << fy + y << ") expected " << std::hex << want << " got " << got;
}

inline void ExpectPaddleAt(Harness& h, int fx, int fy) {
  const auto& maus = *h.W().maus;
  auto probe = TellingPixel(h, maus, fx, fy);
  ASSERT_TRUE(probe) << "the paddle picture cannot be told apart from the field";
  auto [x, y] = *probe;
  fw::Color want = maus.PixelColor(x, y);
  fw::Color got = h.FieldPixel(fx + x, fy + y);
  EXPECT_EQ(got, want) << "paddle expected at field (" << fx << "," << fy << "): pixel (" << fx + x
                       << "," << fy + y << ") expected " << std::hex << want << " got " << got;
}

// The NEU button's centre, in window coordinates.
inline void PressNeu(Harness& h) { h.ClickAt(761 + 50, Edition.kNeuTop + 20); }

// A falling ball whose bottom is at `bottom` under the paddle's middle: the
// paddle sends it up (s -5) only when `tested`.
inline void ExpectPaddleTestedAt(Harness& h, int bottom, bool tested) {
  SCOPED_TRACE(::testing::Message() << "ball bottom " << bottom);
  PointerForPaddle(h, 250);
  SetBall(h, 285, bottom - 30, 0, 1);
  Tick(h);
  EXPECT_EQ(h.W().s, tested ? -5 : 1);
}

// A ball rising through the obstacle band at level `level` with its centre at
// `c`: turned down with the edge note when an obstacle stands there; falling
// through the same place, it is never stopped.
inline void ExpectObstacleTurns(Harness& h, std::int32_t level, std::int32_t c, bool turned) {
  SCOPED_TRACE(::testing::Message() << "level " << level << ", c " << c);
  auto& w = h.W();
  w.level = level;
  w.ballx = c - 15;
  w.bally = 410;
  w.s = -4;
  w.auswertung();
  EXPECT_EQ(w.s, turned ? 2 : -4);
  EXPECT_EQ(Played(h), turned ? kEdgeNote : NoteSeq{});
  w.s = 3;
  w.auswertung();
  EXPECT_EQ(w.s, 3);
}

}  // namespace quarrix::test
