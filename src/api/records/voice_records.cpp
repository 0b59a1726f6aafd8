// Compiles the descriptions of the records of voice_records.h here, once for the whole program.
#include "api/records/voice_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(UserVoiceDataReq);
LUMO_RECORD_TYPE(UserVoiceDataRes);
LUMO_RECORD_TYPE(VoiceDataReq);
LUMO_RECORD_TYPE(VoiceDataRes);
LUMO_RECORD_TYPE(TapCountData);
LUMO_RECORD_TYPE(VoiceRoomCharacterDataListReq);
LUMO_RECORD_TYPE(VoiceRoomCharacterDataListRes);
LUMO_RECORD_TYPE(UpdateVoiceRoomCharacterDataReq);
LUMO_RECORD_TYPE(UpdateVoiceRoomCharacterDataRes);
LUMO_RECORD_TYPE(CharacterDressDataReq);
LUMO_RECORD_TYPE(CharacterDressDataRes);

}  // namespace Lumo
