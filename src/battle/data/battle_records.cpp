// Compiles the descriptions of the records of battle_records.h here, once for the whole program.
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
LUMO_RECORD_TYPE(EnemyActionConditionData);
LUMO_RECORD_TYPE(EnemySkillInvalidSettingData);
LUMO_RECORD_TYPE(EnemyUnitData);
LUMO_RECORD_TYPE(QuestDropRewardData);
LUMO_RECORD_TYPE(QuestWaveData);
LUMO_RECORD_TYPE(QuestPartData);
LUMO_RECORD_TYPE(QuestBattleData);
LUMO_RECORD_TYPE(RaidStageData);
LUMO_RECORD_TYPE(RaidBattleData);
LUMO_RECORD_TYPE(AdventWaveData);
LUMO_RECORD_TYPE(AdventBattleData);

}  // namespace Lumo::Model::Battle
