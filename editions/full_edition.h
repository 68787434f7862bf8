#pragma once
// The full edition's settings: the values in which the two editions differ.
#include "framework/color.h"

namespace quarrix {

struct FullEdition {
  static constexpr const char* kProgramName = "Quarrix";
  // Window size, size limits, frame type and colour.
  static constexpr int kWindowWidth = 900;
  static constexpr int kWindowHeight = 940;
  static constexpr int kMinWidth = 64, kMinHeight = 64, kMaxWidth = 32000, kMaxHeight = 32000;
  static constexpr int kFrame = 0;
  static constexpr fw::Color kBackColor = 0x804000;
  // Menu bar: the application and the window show MenuBar1.
  static constexpr bool kMenuBar = true;
  // Start-up mode: the start-up steps run from the framework's start-up callback.
  static constexpr bool kStartupCallback = true;
  // Picture source: files by name in the bundle's Resources folder.
  static constexpr bool kPicturesFromResourceFile = false;
  // Control set: 27 controls, no close button.
  static constexpr bool kCloseButton = false;
  static constexpr int kControlCount = 27;
  // Field size, its frame's height and the NEU button's top.
  static constexpr int kFieldWidth = 600;
  static constexpr int kFieldHeight = 900;
  static constexpr int kFieldFrameHeight = 920;
  static constexpr int kNeuTop = 866;
  // Control locks of Rectangle1, feld and neu.
  static constexpr bool kControlLocks = false;
  // Timer period in milliseconds.
  static constexpr int kTimerPeriod = 3;
  // Paddle line: a constant here.
  static constexpr bool kPaddleLineFromWindowHeight = false;
  static constexpr int kPaddleLine = 850;
  // Ball lines: resting on the paddle, after the launching click, and the
  // bottom line past which a ball is lost.
  static constexpr int kRestingLine = 818;
  static constexpr int kLaunchLine = 818;
  static constexpr int kBottomLine = 868;
  // Paddle band: range of the ball's bottom in which the paddle is tested.
  static constexpr int kPaddleBandTop = 850;
  static constexpr int kPaddleBandBottom = 860;
  // Obstacle rule: level 1 one obstacle at (250, 400); level 2 and above two,
  // at (100, 400) and (400, 400). Each stops a rising ball over 100 px.
  static constexpr bool kSingleObstacle = false;
};

}  // namespace quarrix
