#pragma once
// The compact edition's settings: a shorter field in a smaller window, no
// menu bar but a close button, a slower timer, and the lines that follow the
// shorter field.
#include "editions/edition_settings.h"

namespace quarrix {

inline constexpr EditionSettings kCompactEdition{
    .kProgramName = "QuarrixCompact",
    .kWindowWidth = 900,
    .kWindowHeight = 730,
    .kMinWidth = 900,
    .kMinHeight = 730,
    .kMaxWidth = 900,
    .kMaxHeight = 940,
    .kFrame = 4,
    .kBackColor = 0xFFCC99,
    .kMenuBar = false,
    .kStartupCallback = false,
    .kPicturesFromResourceFile = true,
    // 28 controls in their own order, the close button Knopf1 last.
    .kCloseButton = true,
    .kControlCount = 28,
    .kFieldWidth = 600,
    .kFieldHeight = 690,
    .kFieldFrameHeight = 710,
    .kNeuTop = 656,
    .kControlLocks = true,
    .kTimerPeriod = 4,
    // The paddle line is the window's height less 75, read while it opens.
    .kPaddleLineFromWindowHeight = true,
    .kPaddleLineAboveBottom = 75,
    .kPaddleLine = 655,
    .kRestingLine = 625,
    .kLaunchLine = 600,
    .kBottomLine = 640,
    .kPaddleBandTop = 655,
    .kPaddleBandBottom = 665,
    // One obstacle on every level from 1 on.
    .kSingleObstacle = true,
};

static_assert(kCompactEdition.kPaddleLine ==
                  kCompactEdition.kWindowHeight - kCompactEdition.kPaddleLineAboveBottom,
              "the compact paddle line is where the window's height puts it");

}  // namespace quarrix
