// Compiles the descriptions of the records of character_records.h here, once for the whole program.
#include "data/player/records/character_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(UserVoiceDataRecord);
LUMO_RECORD_TYPE(CharacterDressDataRecord);
LUMO_RECORD_TYPE(VoiceRoomCharacterDataRecord);
LUMO_RECORD_TYPE(ShowCharaDataRecord);

}  // namespace Lumo
