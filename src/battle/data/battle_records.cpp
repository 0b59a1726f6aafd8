// Compiles the descriptions of the units of battle_records.h here, once for the whole program. The enemies' and the
// battles' are in battle_enemy_records.cpp.
#include "battle/data/battle_records.h"

namespace Lumo::Model::Battle {

LUMO_RECORD_TYPE(SkillEffectiveData);
LUMO_RECORD_TYPE(SkillData);
LUMO_RECORD_TYPE(PassiveSkillEffectiveData);
LUMO_RECORD_TYPE(PassiveSkillData);
LUMO_RECORD_TYPE(LeaderSkillEffectiveData);
LUMO_RECORD_TYPE(LeaderSkillData);
LUMO_RECORD_TYPE(MusicData);
LUMO_RECORD_TYPE(MusicSkillData);
LUMO_RECORD_TYPE(SupportCardData);
LUMO_RECORD_TYPE(SpecialAbilityEffectiveData);
LUMO_RECORD_TYPE(SpecialAbilityData);
LUMO_RECORD_TYPE(UnitEvolutionData);
LUMO_RECORD_TYPE(UnitSuperEvolutionData);
LUMO_RECORD_TYPE(AllyUnitData);
LUMO_RECORD_TYPE(FriendData);
LUMO_RECORD_TYPE(DeckData);

}  // namespace Lumo::Model::Battle
