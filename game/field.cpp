// The field image and the sprites. What stands still (background, bricks,
// obstacles) lives in the working image p, which feld shows as its backdrop;
// the ball and the paddle are drawn straight onto feld's own surface and
// erased by copying back the patch of p that lies under them.
#include <cstdint>
#include <vector>

#include "editions/edition.h"
#include "game/fenster1.h"
#include "resources/pictures.h"

namespace quarrix {

namespace {

constexpr std::int32_t kObstacleTop = 400;

}  // namespace

void Fenster1::steine() {
  fw::Graphics& g = fw::NotNil(p, "picture p").Graphics();
  g.DrawPicture(hintergrund(), 0, 0);

  for (std::int32_t i = 0; i <= 4; ++i) {
    rt[i] = 107 * i + 9;
    gn[i] = 107 * i + 61;
    bl[i] = 107 * i + 9;
    ge[i] = 107 * i + 61;
    li[i] = 107 * i + 9;
  }

  struct Row {
    const std::vector<std::int32_t>& slots;
    const std::shared_ptr<fw::Picture>& tile;
    std::int32_t top;
  };
  const Row rows[] = {{rt, rt1, 5}, {gn, gn1, 40}, {bl, bl1, 75}, {ge, ge1, 110}, {li, li1, 145}};
  for (std::int32_t j = 0; j <= 4; ++j) {
    for (const Row& row : rows) {
      if (row.slots[j] > 0) g.DrawPicture(row.tile, row.slots[j], row.top);
    }
  }

  if constexpr (Edition.kSingleObstacle) {
    if (0 < level) g.DrawPicture(hinternis(), 250, kObstacleTop);
  } else {
    if (level == 1) g.DrawPicture(hinternis(), 250, kObstacleTop);
    if (level > 1) {
      g.DrawPicture(hinternis(), 100, kObstacleTop);
      g.DrawPicture(hinternis(), 400, kObstacleTop);
    }
  }

  zeigen();
}

void Fenster1::zeigen() { FindAs<fw::Canvas>("feld").SetBackdrop(p); }

void Fenster1::ballweg() {
  fw::NotNil(p, "picture p");
  FindAs<fw::Canvas>("feld").Graphics().DrawPicture(p, ballx, bally, 30, 30, ballx, bally, 30, 30);
}

void Fenster1::ballhin() {
  fw::NotNil(ball, "picture ball");
  FindAs<fw::Canvas>("feld").Graphics().DrawPicture(ball, ballx, bally);
}

void Fenster1::mausweg() {
  fw::NotNil(p, "picture p");
  FindAs<fw::Canvas>("feld").Graphics().DrawPicture(p, mausx, mausy, 100, 25, mausx, mausy, 100,
                                                    25);
}

void Fenster1::maushin() {
  fw::NotNil(maus, "picture maus");
  FindAs<fw::Canvas>("feld").Graphics().DrawPicture(maus, mausx, mausy);
}

}  // namespace quarrix
