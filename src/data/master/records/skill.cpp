// Compiles the descriptions of the records of skill.h here, once for the whole program.
#include "data/master/records/skill.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(SkillMstRecord);
LUMO_MASTER_RECORD_TYPE(SkillEffectiveMstRecord);
LUMO_MASTER_RECORD_TYPE(PassiveSkillMstRecord);
LUMO_MASTER_RECORD_TYPE(PassiveSkillEffectiveMstRecord);
LUMO_MASTER_RECORD_TYPE(LeaderSkillMstRecord);
LUMO_RECORD_TYPE(LeaderSkillEffectiveMstRecord);

}  // namespace Lumo
