// The compact edition's obstacle: one at (250, 400) on every level from 1 on.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/play_support.h"
#include "harness/harness.h"

namespace quarrix::test {
namespace {

TEST(CompactCollisionsTest, OneObstacleOnEveryLevelStopsOnlyOverItsSpan) {
  Harness h;
  auto& w = h.W();
  h.TakeNotes();
  for (std::int32_t level : {1, 2, 3, 39}) {
    const struct {
      std::int32_t c;
      bool turned;
    } cases[] = {{250, true},  {300, true},  {350, true},  {249, false},
                 {351, false}, {150, false}, {100, false}, {450, false}};
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << "level " << level << ", c " << c.c);
      w.level = level;
      w.ballx = c.c - 15;
      w.bally = 410;
      w.s = -4;
      w.auswertung();
      EXPECT_EQ(w.s, c.turned ? 2 : -4);
      EXPECT_EQ(Played(h), c.turned ? kEdgeNote : NoteSeq{});
      // A falling ball at the same place passes.
      w.s = 3;
      w.auswertung();
      EXPECT_EQ(w.s, 3);
    }
  }
}

}  // namespace
}  // namespace quarrix::test
