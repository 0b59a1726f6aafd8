// Compiles the descriptions of the records of tables.h that battles and arenas read here, once for the whole
// program. The others are in tables.cpp.
#include "server/tables.h"

namespace Lumo::Server {

LUMO_RECORD_TYPE(EnemyStatsRecord);
LUMO_RECORD_TYPE(EnemyResistanceRecord);
LUMO_RECORD_TYPE(QuestWaveRecord);
LUMO_RECORD_TYPE(QuestDropRecord);
LUMO_RECORD_TYPE(WorldBossWeaknessRecord);
LUMO_RECORD_TYPE(TreasureBoxRewardRecord);
LUMO_RECORD_TYPE(PvpScheduleRecord);
LUMO_RECORD_TYPE(PvpOpponentRecord);
LUMO_RECORD_TYPE(PvpCampaignRecord);
LUMO_RECORD_TYPE(LimitedArenaRivalRecord);
LUMO_RECORD_TYPE(RaidStageDamageRecord);

}  // namespace Lumo::Server
