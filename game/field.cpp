// The field image and the sprites. What stands still (background, bricks,
// obstacles) lives in the working image p, which feld shows as its backdrop;
// the ball and the paddle are drawn straight onto feld's own surface and
// erased by copying back the patch of p that lies under them.
#include <cstdint>
#include <vector>

#include "game/fenster1.h"
#include "game/rules.h"
#include "resources/pictures.h"

namespace quarrix {

void Fenster1::steine() {
  fw::Graphics& g = fw::NotNil(p, "picture p").Graphics();
  g.DrawPicture(hintergrund(), 0, 0);

  for (std::int32_t i = 0; i < kBricksPerRow; ++i) {
    for (const BrickRow& row : kBrickRows) (this->*row.slots)[i] = BrickLeft(row, i);
  }
  for (std::int32_t j = 0; j < kBricksPerRow; ++j) {
    for (const BrickRow& row : kBrickRows) {
      const std::int32_t left = (this->*row.slots)[j];
      if (left > 0) g.DrawPicture(this->*row.tile, left, row.top);
    }
  }

  for (const std::int32_t left : ObstacleLefts(level)) {
    g.DrawPicture(hinternis(), left, kObstacleTop);
  }

  zeigen();
}

void Fenster1::zeigen() { FindAs<fw::Canvas>("feld").SetBackdrop(p); }

void Fenster1::ballweg() {
  fw::NotNil(p, "picture p");
  FindAs<fw::Canvas>("feld").Graphics().DrawPicture(p, ballx, bally, kBallSize, kBallSize, ballx,
                                                    bally, kBallSize, kBallSize);
}

void Fenster1::ballhin() {
  fw::NotNil(ball, "picture ball");
  FindAs<fw::Canvas>("feld").Graphics().DrawPicture(ball, ballx, bally);
}

void Fenster1::mausweg() {
  fw::NotNil(p, "picture p");
  FindAs<fw::Canvas>("feld").Graphics().DrawPicture(p, mausx, mausy, kPaddleWidth, kPaddleHeight,
                                                    mausx, mausy, kPaddleWidth, kPaddleHeight);
}

void Fenster1::maushin() {
  fw::NotNil(maus, "picture maus");
  FindAs<fw::Canvas>("feld").Graphics().DrawPicture(maus, mausx, mausy);
}

}  // namespace quarrix
