// Compiles the descriptions of the records of voice.h here, once for the whole program.
#include "data/master/records/voice.h"

namespace Lumo {

LUMO_RECORD_TYPE(VoiceMstRecord);
LUMO_RECORD_TYPE(CharacterVoiceMstRecord);
LUMO_RECORD_TYPE(VoiceRoomCharacterMstRecord);
LUMO_RECORD_TYPE(VoiceRoomCharacterImageMstRecord);

}  // namespace Lumo
