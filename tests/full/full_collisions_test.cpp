// The full edition's obstacles: one at level 1, two from level 2 on, each
// stopping a rising ball over its own 100 px.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/play_support.h"
#include "harness/harness.h"

namespace quarrix::test {
namespace {

TEST(FullCollisionsTest, ObstacleSpansFollowTheLevel) {
  Harness h;
  h.TakeNotes();
  const struct {
    std::int32_t level;
    std::int32_t c;
    bool turned;
  } cases[] = {
      {1, 250, true}, {1, 350, true},  {1, 249, false}, {1, 351, false}, {1, 150, false},
      {2, 100, true}, {2, 150, true},  {2, 200, true},  {2, 400, true},  {2, 500, true},
      {2, 99, false}, {2, 201, false}, {2, 300, false}, {2, 399, false}, {2, 501, false},
      {3, 150, true}, {3, 450, true},  {3, 250, false}, {39, 100, true}, {39, 350, false},
  };
  for (const auto& c : cases) ExpectObstacleTurns(h, c.level, c.c, c.turned);
}

}  // namespace
}  // namespace quarrix::test
