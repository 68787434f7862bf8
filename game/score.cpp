// Fenster1::Zahler: shows a score on the four digit buttons, raises the level
// when a field has been cleared, and sounds the score note.
#include <cstdint>
#include <string>

#include "game/fenster1.h"
#include "game/rules.h"
#include "widgets/int32.h"
#include "widgets/knopf.h"

namespace quarrix {

namespace {

constexpr std::int32_t kHighestShown = 9999;
constexpr double kFieldPoints = FieldPoints();
constexpr std::int32_t kLevelUpAbove = 100;
constexpr std::int32_t kBallTopAfterLevelUp = 500;

}  // namespace

void Fenster1::Zahler(std::int32_t x) {
  if (kHighestShown < x) x = 0;

  const std::int32_t digit[4] = {TruncToInt32(x / 1000.0), TruncToInt32(x / 100.0),
                                 TruncToInt32(x / 10.0), x};
  for (int i = 0; i <= 3; ++i) {
    Knopf& button = FindAs<Knopf>("zahl", i);
    const std::string text = std::to_string(digit[i]);
    button.Text = text.substr(text.size() - 1);
    button.Refresh(true);
  }

  const std::int32_t q = TruncToInt32(x / kFieldPoints);
  if (static_cast<double>(q) == x / kFieldPoints && kLevelUpAbove < x) {
    level = AddWrap(level, 1);
    bally = kBallTopAfterLevelUp;
    steine();
    // After a game over the count of lost balls has run past the last reserve
    // ball; there is then none left to hide.
    if (0 <= ballzahl && ballzahl < kBallsPerGame) {
      FindAs<fw::RectControl>("noch", ballzahl).SetVisible(false);
    }
    start = 1;
    FindAs<fw::Timer>("Timer1").SetEnabled(false);
    w = 0;
  }

  if (0 < x) {
    Sound(*this, kScoreNote);
  }
}

}  // namespace quarrix
