// The compact edition's obstacle: one at (250, 400) on every level from 1 on.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/play_support.h"
#include "harness/harness.h"

namespace quarrix::test {
namespace {

TEST(CompactCollisionsTest, OneObstacleOnEveryLevelStopsOnlyOverItsSpan) {
  Harness h;
  h.TakeNotes();
  for (std::int32_t level : {1, 2, 3, 39}) {
    const struct {
      std::int32_t c;
      bool turned;
    } cases[] = {{250, true},  {300, true},  {350, true},  {249, false},
                 {351, false}, {150, false}, {100, false}, {450, false}};
    for (const auto& c : cases) ExpectObstacleTurns(h, level, c.c, c.turned);
  }
}

}  // namespace
}  // namespace quarrix::test
