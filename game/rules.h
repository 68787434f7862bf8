#pragma once
// The game's geometry and rules in one place: the sizes of ball, paddle and
// bricks, the brick rows, the obstacles of a level, the edges and zones of the
// field, and the notes. Drawing, collisions, the tick and the input all read
// them from here; what depends on the edition is derived from its settings.
// Field coordinates: pixels of the canvas feld, origin at its top-left corner.
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "editions/edition.h"
#include "framework/framework.h"
#include "game/fenster1.h"
#include "resources/picture_table.h"
#include "resources/pictures.h"

namespace quarrix {

// The frame brown of brick tiles, legend frames, buttons and the "Punkte" label.
inline constexpr fw::Color kFrameBrown = 0x663300;

// The field's top-left corner in window coordinates.
inline constexpr std::int32_t kFieldLeft = 20;
inline constexpr std::int32_t kFieldTop = 20;

// --- Ball and paddle --------------------------------------------------------

inline constexpr std::int32_t kBallSize = 30;             // the ball's box is 30x30
inline constexpr std::int32_t kBallHalf = kBallSize / 2;  // its centre from its left side
inline constexpr std::int32_t kPaddleWidth = 100;
inline constexpr std::int32_t kPaddleHeight = 25;
inline constexpr std::int32_t kPaddleHalf = kPaddleWidth / 2;
// The paddle's left x stays in 0..kPaddleMax, so the whole paddle is in the field.
inline constexpr std::int32_t kPaddleMax = Edition.kFieldWidth - kPaddleWidth;
// A ball on the paddle has its left x this far right of the paddle's: the
// ball's centre over the paddle's centre.
inline constexpr std::int32_t kBallOnPaddle = kPaddleHalf - kBallHalf;
// The balls of one game; the reserve balls noch(0) .. noch(3) stand for them.
inline constexpr std::int32_t kBallsPerGame = 4;

// --- Edges: the ball turns when its next position passes one -----------------

inline constexpr std::int32_t kTopEdge = 2;
inline constexpr std::int32_t kLeftEdge = 0;
inline constexpr std::int32_t kRightEdge = Edition.kFieldWidth - kBallSize;
// The vertical step of a ball turned down by the top edge or an obstacle.
inline constexpr std::int32_t kTurnDownStep = 2;

// --- Bricks ------------------------------------------------------------------

inline constexpr std::int32_t kBrickWidth = 100;
inline constexpr std::int32_t kBrickHeight = 30;
inline constexpr std::int32_t kBrickPitch = 107;  // from one brick's left x to the next one's
inline constexpr std::int32_t kBricksPerRow = 5;  // slots 0..4 of a row
inline constexpr std::int32_t kRowSlots = kBricksPerRow + 1;  // a row array's upper bound is 5

// One row of bricks. A brick with left x A is hit by ball centres A..A +
// kBrickWidth and by ball edges in the row's band, top..top + kBrickHeight
// (both ends included in each).
struct BrickRow {
  std::vector<std::int32_t> Fenster1::*slots;  // left x of brick i; 0 once it is gone
  std::shared_ptr<fw::Picture> Fenster1::*tile;
  std::shared_ptr<fw::Picture> (*brick)();  // the picture the tile is cut from
  std::int32_t top;
  std::int32_t first_left;  // left x of brick 0
  std::int32_t points;
};

// The rows from the top of the field down: red, green, blue, yellow, lilac.
// steine lays them out in this order; the collision passes test them from the
// lowest up; the legend shows them in this order, each with its points.
inline constexpr BrickRow kBrickRows[] = {
    {&Fenster1::rt, &Fenster1::rt1, ::r1, 5, 9, 20},    // red
    {&Fenster1::gn, &Fenster1::gn1, ::g1, 40, 61, 15},  // green, staggered
    {&Fenster1::bl, &Fenster1::bl1, ::b1, 75, 9, 10},   // blue
    {&Fenster1::ge, &Fenster1::ge1, ::e1, 110, 61, 5},  // yellow, staggered
    {&Fenster1::li, &Fenster1::li1, ::l1, 145, 9, 1},   // lilac
};

// The left x of brick i of a full row.
constexpr std::int32_t BrickLeft(const BrickRow& row, std::int32_t i) {
  return kBrickPitch * i + row.first_left;
}

// Ball tops above this line can meet a brick: the lowest row's band ends here.
inline constexpr std::int32_t kBrickZoneEnd = std::end(kBrickRows)[-1].top + kBrickHeight;

// The points of a full field: a cleared field shows as a score that is a
// multiple of them.
constexpr std::int32_t FieldPoints() {
  std::int32_t sum = 0;
  for (const BrickRow& row : kBrickRows) sum += kBricksPerRow * row.points;
  return sum;
}

// --- Obstacles ---------------------------------------------------------------

// Every obstacle's top; a rising ball is tested against them while its top is
// in the band kObstacleTop..kObstacleBandBottom (both ends included).
inline constexpr std::int32_t kObstacleTop = 400;
inline constexpr std::int32_t kObstacleBandBottom = 425;
// An obstacle with left x A stops ball centres A..A + kObstacleWidth, whatever
// the size of its picture.
inline constexpr std::int32_t kObstacleWidth = 100;

inline constexpr std::int32_t kOneObstacle[] = {250};
inline constexpr std::int32_t kTwoObstacles[] = {100, 400};

// The left x of each obstacle that stands at `level`, in the order they are
// drawn and tested: none below level 1, then the edition's obstacle rule.
constexpr std::span<const std::int32_t> ObstacleLefts(std::int32_t level) {
  if (level < 1) return {};
  if (Edition.kSingleObstacle || level == 1) return kOneObstacle;
  return kTwoObstacles;
}

// --- The art -----------------------------------------------------------------

// The pictures are drawn at the sizes the game cuts them to: the ball, the
// paddle and the bricks exactly; the field and the window backdrop at the
// full edition's sizes, which hold the compact edition's.
constexpr bool SizeIs(const PictureEntry& picture, std::int32_t width, std::int32_t height) {
  return picture.width == width && picture.height == height;
}
constexpr bool Covers(const PictureEntry& picture, std::int32_t width, std::int32_t height) {
  return picture.width >= width && picture.height >= height;
}
static_assert(SizeIs(PictureOf("ball2"), kBallSize, kBallSize));
static_assert(SizeIs(PictureOf("maus2"), kPaddleWidth, kPaddleHeight));
static_assert(SizeIs(PictureOf("r1"), kBrickWidth, kBrickHeight) &&
              SizeIs(PictureOf("g1"), kBrickWidth, kBrickHeight) &&
              SizeIs(PictureOf("b1"), kBrickWidth, kBrickHeight) &&
              SizeIs(PictureOf("e1"), kBrickWidth, kBrickHeight) &&
              SizeIs(PictureOf("l1"), kBrickWidth, kBrickHeight));
static_assert(SizeIs(PictureOf("hintergrund"), kFullEdition.kFieldWidth,
                     kFullEdition.kFieldHeight));
static_assert(SizeIs(PictureOf("Hintergrund2"), kFullEdition.kWindowWidth,
                     kFullEdition.kWindowHeight));
static_assert(Covers(PictureOf("hintergrund"), kCompactEdition.kFieldWidth,
                     kCompactEdition.kFieldHeight));
static_assert(Covers(PictureOf("Hintergrund2"), kCompactEdition.kWindowWidth,
                     kCompactEdition.kWindowHeight));

// --- Notes -------------------------------------------------------------------

struct Note {
  int number;
  int instrument;
  bool ends_first;  // the note is ended (velocity 0) before the instrument is set
};

inline constexpr Note kEdgeNote{60, 14, true};  // top and side edges, and obstacles
inline constexpr Note kLostBallNote{50, 14, true};
inline constexpr Note kScoreNote{62, 128, true};
inline constexpr Note kPaddleNote{62, 14, false};

// Plays `note` on NotePlayer1 at full velocity. A note that ends first is
// ended while the instrument of the last note played is still in effect.
inline void Sound(Fenster1& win, const Note& note) {
  fw::NotePlayer& player = win.FindAs<fw::NotePlayer>("NotePlayer1");
  if (note.ends_first) player.PlayNote(note.number, 0);
  player.Instrument = note.instrument;
  player.PlayNote(note.number, 127);
}

}  // namespace quarrix
