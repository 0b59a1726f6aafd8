// Compiles the descriptions of the records of music.h here, once for the whole program.
#include "data/master/records/music.h"

namespace Lumo {

LUMO_RECORD_TYPE(MusicMstRecord);
LUMO_RECORD_TYPE(MusicLevelMstRecord);
LUMO_RECORD_TYPE(MusicSkillMstRecord);
LUMO_RECORD_TYPE(MusicSkillEffectiveMstRecord);
LUMO_RECORD_TYPE(MusicActiveSkillValueMstRecord);
LUMO_RECORD_TYPE(MusicCharacterMstRecord);
LUMO_RECORD_TYPE(MusicForceDlMstRecord);

}  // namespace Lumo
