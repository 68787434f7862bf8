#pragma once
// The full edition's settings.
#include "editions/edition_settings.h"

namespace quarrix {

inline constexpr EditionSettings kFullEdition{
    .kProgramName = "Quarrix",
    .kWindowWidth = 900,
    .kWindowHeight = 940,
    .kMinWidth = 64,
    .kMinHeight = 64,
    .kMaxWidth = 32000,
    .kMaxHeight = 32000,
    .kFrame = 0,
    .kBackColor = 0x804000,
    .kMenuBar = true,
    .kStartupCallback = true,
    .kPicturesFromResourceFile = false,
    .kCloseButton = false,
    .kControlCount = 27,
    .kFieldWidth = 600,
    .kFieldHeight = 900,
    .kFieldFrameHeight = 920,
    .kNeuTop = 866,
    .kControlLocks = false,
    .kTimerPeriod = 3,
    // The paddle line is a constant here, not taken from the window's height.
    .kPaddleLineFromWindowHeight = false,
    .kPaddleLineAboveBottom = 0,
    .kPaddleLine = 850,
    .kRestingLine = 818,
    .kLaunchLine = 818,
    .kBottomLine = 868,
    .kPaddleBandTop = 850,
    .kPaddleBandBottom = 860,
    // Level 1: one obstacle; level 2 and above: two.
    .kSingleObstacle = false,
};

}  // namespace quarrix
