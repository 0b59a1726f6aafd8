// Compiles the descriptions of the records of unit_voice_set.h here, once for the whole program.
#include "battle/data/unit_voice_set.h"

namespace Lumo {

LUMO_RECORD_TYPE(AllyVoiceLink);
LUMO_RECORD_TYPE(EnemyVoiceLink);
LUMO_RECORD_TYPE(UnitVoiceMap);
LUMO_RECORD_TYPE(UnitVoice);
LUMO_RECORD_TYPE(UnitWaveVoice);
LUMO_RECORD_TYPE(UnitTalkVoice);
LUMO_RECORD_TYPE(UnitVoiceSet);

}  // namespace Lumo
