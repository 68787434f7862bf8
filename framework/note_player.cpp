// NotePlayer: hands its notes to the platform's synthesiser.
#include "framework/note_player.h"

#include "framework/application.h"

namespace fw {

void NotePlayer::PlayNote(int note, int velocity) {
  Runtime::Current().GetBackend().PlayNote(Instrument, note, velocity);
}

}  // namespace fw
