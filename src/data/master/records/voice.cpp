// Compiles the descriptions of the records of voice.h here, once for the whole program.
#include "data/master/records/voice.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(VoiceMstRecord);
LUMO_MASTER_RECORD_TYPE(CharacterVoiceMstRecord);
LUMO_MASTER_RECORD_TYPE(VoiceRoomCharacterMstRecord);
LUMO_MASTER_RECORD_TYPE(VoiceRoomCharacterImageMstRecord);

}  // namespace Lumo
