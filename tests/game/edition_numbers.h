#pragma once
// What each edition has to be, written out as numbers here instead of read
// from the game's own edition settings: a wrong setting then fails the tests
// rather than carrying their expectations along with it. The game tests are
// built once per edition; kThisEdition is the one under test.
#include "framework/color.h"

namespace quarrix::test {

struct EditionNumbers {
  const char* program;
  // Window size, size limits, frame type and colour.
  int window_width, window_height;
  int min_width, min_height, max_width, max_height;
  int frame;
  fw::Color back_color;
  bool menu_bar;
  bool pictures_from_resource_file;
  bool close_button;
  int control_count;
  // Field, its frame's height and the NEU button's top, in window coordinates.
  int field_width, field_height, field_frame_height;
  int neu_top;
  bool control_locks;
  int timer_period;  // milliseconds
  // The lines, in field coordinates.
  bool paddle_line_from_window_height;
  int paddle_line;
  int resting_line, launch_line, bottom_line;
  int paddle_band_top, paddle_band_bottom;  // range of the ball's bottom
  bool single_obstacle;                     // one obstacle at (250, 400) on every level
};

inline constexpr EditionNumbers kFullNumbers{
    .program = "Quarrix",
    .window_width = 900,
    .window_height = 940,
    .min_width = 64,
    .min_height = 64,
    .max_width = 32000,
    .max_height = 32000,
    .frame = 0,
    .back_color = 0x804000,
    .menu_bar = true,
    .pictures_from_resource_file = false,
    .close_button = false,
    .control_count = 27,
    .field_width = 600,
    .field_height = 900,
    .field_frame_height = 920,
    .neu_top = 866,
    .control_locks = false,
    .timer_period = 3,
    .paddle_line_from_window_height = false,
    .paddle_line = 850,
    .resting_line = 818,
    .launch_line = 818,
    .bottom_line = 868,
    .paddle_band_top = 850,
    .paddle_band_bottom = 860,
    .single_obstacle = false,
};

inline constexpr EditionNumbers kCompactNumbers{
    .program = "QuarrixCompact",
    .window_width = 900,
    .window_height = 730,
    .min_width = 900,
    .min_height = 730,
    .max_width = 900,
    .max_height = 940,
    .frame = 4,
    .back_color = 0xFFCC99,
    .menu_bar = false,
    .pictures_from_resource_file = true,
    .close_button = true,
    .control_count = 28,
    .field_width = 600,
    .field_height = 690,
    .field_frame_height = 710,
    .neu_top = 656,
    .control_locks = true,
    .timer_period = 4,
    .paddle_line_from_window_height = true,
    .paddle_line = 655,
    .resting_line = 625,
    .launch_line = 600,
    .bottom_line = 640,
    .paddle_band_top = 655,
    .paddle_band_bottom = 665,
    .single_obstacle = true,
};

#if defined(QUARRIX_COMPACT) && QUARRIX_COMPACT
inline constexpr EditionNumbers kThisEdition = kCompactNumbers;
#else
inline constexpr EditionNumbers kThisEdition = kFullNumbers;
#endif

}  // namespace quarrix::test
