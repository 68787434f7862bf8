#pragma once
// NotePlayer: plays notes on a General MIDI instrument. Instrument counts from
// 1 (1..128, General MIDI numbering); velocity 0 ends the note.
#include "control.h"

namespace fw {

class NotePlayer : public Control {
 public:
  int Instrument = 1;
  void PlayNote(int note, int velocity);
};

}  // namespace fw
