// Compiles the descriptions of the records of music.h here, once for the whole program.
#include "data/master/records/music.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(MusicMstRecord);
LUMO_MASTER_RECORD_TYPE(MusicLevelMstRecord);
LUMO_MASTER_RECORD_TYPE(MusicSkillMstRecord);
LUMO_MASTER_RECORD_TYPE(MusicSkillEffectiveMstRecord);
LUMO_MASTER_RECORD_TYPE(MusicActiveSkillValueMstRecord);
LUMO_MASTER_RECORD_TYPE(MusicCharacterMstRecord);
LUMO_MASTER_RECORD_TYPE(MusicForceDlMstRecord);

}  // namespace Lumo
