// Fenster1::Event_Open: the window's own pictures and the opening values of
// the game state. Runs once, after the layout and the controls are made.
#include <cstdint>
#include <memory>

#include "editions/edition.h"
#include "game/fenster1.h"
#include "game/rules.h"
#include "resources/pictures.h"

namespace quarrix {

namespace {

// A picture of the given size with `source` drawn at (0, 0) at its own size.
std::shared_ptr<fw::Picture> PictureFrom(int width, int height,
                                         const std::shared_ptr<fw::Picture>& source,
                                         const char* what) {
  std::shared_ptr<fw::Picture> picture = fw::NewPicture(width, height, 32);
  fw::NotNil(picture, what).Graphics().DrawPicture(source, 0, 0);
  return picture;
}

// A brick tile: the brick picture cut to 100x30 with a 1-px frame in frame brown.
std::shared_ptr<fw::Picture> BrickTile(const std::shared_ptr<fw::Picture>& brick,
                                       const char* what) {
  std::shared_ptr<fw::Picture> tile = PictureFrom(kBrickWidth, kBrickHeight, brick, what);
  fw::Graphics& g = tile->Graphics();
  g.ForeColor = kFrameBrown;
  g.DrawRect(0, 0, kBrickWidth, kBrickHeight);
  return tile;
}

// The paddle line: a constant, or (compact) the opening window's height less
// a margin, read through the global accessor.
std::int32_t PaddleLine() {
  if constexpr (Edition.kPaddleLineFromWindowHeight) {
    return fw::NotNil(::Fenster1(), "window Fenster1").Height - Edition.kPaddleLineAboveBottom;
  } else {
    return Edition.kPaddleLine;
  }
}

}  // namespace

void Fenster1::Event_Open() {
  p = PictureFrom(FindAs<fw::RectControl>("feld").Width, FindAs<fw::RectControl>("feld").Height,
                  hintergrund(), "picture p");
  p1 = PictureFrom(FindAs<fw::RectControl>("feld").Width, FindAs<fw::RectControl>("feld").Height,
                   hintergrund(), "picture p1");

  rt1 = BrickTile(r1(), "picture rt1");
  gn1 = BrickTile(g1(), "picture gn1");
  bl1 = BrickTile(b1(), "picture bl1");
  ge1 = BrickTile(e1(), "picture ge1");
  li1 = BrickTile(l1(), "picture li1");

  mausx = 200;
  mausy = PaddleLine();
  ballzahl = 0;
  start = 0;

  FindAs<fw::Timer>("Timer1").SetEnabled(false);

  s = -1;
  w = 0;

  ball = PictureFrom(kBallSize, kBallSize, ball2(), "picture ball");
  ball->Transparent = 1;
  maus = PictureFrom(kPaddleWidth, kPaddleHeight, maus2(), "picture maus");
  maus->Transparent = 1;

  z = 0;
  level = 0;
}

}  // namespace quarrix
