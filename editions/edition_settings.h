#pragma once
// The edition settings: every value in which the full and the compact edition
// differ, as one type. Each edition is one constexpr instance of it
// (editions/full_edition.h, editions/compact_edition.h); editions/edition.h
// picks the one this build is made for.
#include "framework/color.h"

namespace quarrix {

// The default of every setting. Its conversion is not constexpr, so an edition
// that leaves a setting out fails to compile at that setting.
struct MissingSetting {
  template <class T>
  operator T() const;  // never defined: only a constexpr instance names it, and fails there
};

struct EditionSettings {
  const char* kProgramName = MissingSetting();
  // Window size, size limits, frame type and colour.
  int kWindowWidth = MissingSetting();
  int kWindowHeight = MissingSetting();
  int kMinWidth = MissingSetting();
  int kMinHeight = MissingSetting();
  int kMaxWidth = MissingSetting();
  int kMaxHeight = MissingSetting();
  int kFrame = MissingSetting();
  fw::Color kBackColor = MissingSetting();
  // Menu bar: whether the application and the window show MenuBar1.
  bool kMenuBar = MissingSetting();
  // Start-up mode: true, the start-up steps run from the framework's start-up
  // callback; false, _Main runs them itself.
  bool kStartupCallback = MissingSetting();
  // Picture source: true, numbered pictures of the application's resource
  // file; false, files by name in the bundle's Resources folder.
  bool kPicturesFromResourceFile = MissingSetting();
  // Control set: whether the close button Knopf1 is there, and the count.
  bool kCloseButton = MissingSetting();
  int kControlCount = MissingSetting();
  // Field size, its frame's height and the NEU button's top.
  int kFieldWidth = MissingSetting();
  int kFieldHeight = MissingSetting();
  int kFieldFrameHeight = MissingSetting();
  int kNeuTop = MissingSetting();
  // Control locks of Rectangle1, feld and neu.
  bool kControlLocks = MissingSetting();
  // Timer period in milliseconds.
  int kTimerPeriod = MissingSetting();
  // Paddle line: either the constant kPaddleLine, or the main window's Height
  // less kPaddleLineAboveBottom, read while the window opens (kPaddleLine then
  // holds the value it comes to).
  bool kPaddleLineFromWindowHeight = MissingSetting();
  int kPaddleLineAboveBottom = MissingSetting();
  int kPaddleLine = MissingSetting();
  // Ball lines: resting on the paddle, after the launching click, and the
  // bottom line past which a ball is lost.
  int kRestingLine = MissingSetting();
  int kLaunchLine = MissingSetting();
  int kBottomLine = MissingSetting();
  // Paddle band: range of the ball's bottom in which the paddle is tested.
  int kPaddleBandTop = MissingSetting();
  int kPaddleBandBottom = MissingSetting();
  // Obstacle rule: true, one obstacle on every level from 1 on; false, one on
  // level 1 and two from level 2 on (game/rules.h has where they stand).
  bool kSingleObstacle = MissingSetting();
};

}  // namespace quarrix
