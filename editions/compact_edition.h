#pragma once
// The compact edition's settings: the values in which the two editions differ.
#include "framework/color.h"

namespace quarrix {

struct CompactEdition {
  static constexpr const char* kProgramName = "QuarrixCompact";
  // Window size, size limits, frame type and colour.
  static constexpr int kWindowWidth = 900;
  static constexpr int kWindowHeight = 730;
  static constexpr int kMinWidth = 900, kMinHeight = 730, kMaxWidth = 900, kMaxHeight = 940;
  static constexpr int kFrame = 4;
  static constexpr fw::Color kBackColor = 0xFFCC99;
  // Menu bar: none.
  static constexpr bool kMenuBar = false;
  // Start-up mode: _Main runs the start-up steps itself.
  static constexpr bool kStartupCallback = false;
  // Picture source: pictures 168 to 178 of the application's resource file.
  static constexpr bool kPicturesFromResourceFile = true;
  // Control set: 28 controls in their own order, the close button Knopf1 last.
  static constexpr bool kCloseButton = true;
  static constexpr int kControlCount = 28;
  // Field size, its frame's height and the NEU button's top.
  static constexpr int kFieldWidth = 600;
  static constexpr int kFieldHeight = 690;
  static constexpr int kFieldFrameHeight = 710;
  static constexpr int kNeuTop = 656;
  // Control locks of Rectangle1, feld and neu.
  static constexpr bool kControlLocks = true;
  // Timer period in milliseconds.
  static constexpr int kTimerPeriod = 4;
  // Paddle line: the main window's Height - 75, read while the window opens.
  static constexpr bool kPaddleLineFromWindowHeight = true;
  static constexpr int kPaddleLineAboveBottom = 75;
  static constexpr int kPaddleLine = kWindowHeight - kPaddleLineAboveBottom;  // 655
  // Ball lines: resting on the paddle, after the launching click, and the
  // bottom line past which a ball is lost.
  static constexpr int kRestingLine = 625;
  static constexpr int kLaunchLine = 600;
  static constexpr int kBottomLine = 640;
  // Paddle band: range of the ball's bottom in which the paddle is tested.
  static constexpr int kPaddleBandTop = 655;
  static constexpr int kPaddleBandBottom = 665;
  // Obstacle rule: one obstacle at (250, 400) on every level from 1 on.
  static constexpr bool kSingleObstacle = true;
};

}  // namespace quarrix
