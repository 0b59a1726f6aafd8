// Compiles the descriptions of the enemies and the battles of battle_records.h here, once for the whole program. The
// units' are in battle_records.cpp.
#include "battle/data/battle_records.h"

namespace Lumo::Model::Battle {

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
