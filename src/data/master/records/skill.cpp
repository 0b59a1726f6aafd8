// Compiles the descriptions of the records of skill.h here, once for the whole program.
#include "data/master/records/skill.h"

namespace Lumo {

LUMO_RECORD_TYPE(SkillMstRecord);
LUMO_RECORD_TYPE(SkillEffectiveMstRecord);
LUMO_RECORD_TYPE(PassiveSkillMstRecord);
LUMO_RECORD_TYPE(PassiveSkillEffectiveMstRecord);
LUMO_RECORD_TYPE(LeaderSkillMstRecord);
LUMO_RECORD_TYPE(LeaderSkillEffectiveMstRecord);

}  // namespace Lumo
