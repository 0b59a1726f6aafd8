// Compiles the descriptions of the records of tables.h here, once for the whole program.
#include "server/tables.h"

namespace Lumo::Server {

LUMO_RECORD_TYPE(StartingCardRecord);
LUMO_RECORD_TYPE(StartingGiftRecord);
LUMO_RECORD_TYPE(StartingClearRecord);
LUMO_RECORD_TYPE(EnemyStatsRecord);
LUMO_RECORD_TYPE(EnemyResistanceRecord);
LUMO_RECORD_TYPE(QuestWaveRecord);
LUMO_RECORD_TYPE(QuestDropRecord);
LUMO_RECORD_TYPE(TutorialUnitRecord);
LUMO_RECORD_TYPE(StoreProductRecord);
LUMO_RECORD_TYPE(GachaPoolRecord);
LUMO_RECORD_TYPE(GachaBonusRecord);
LUMO_RECORD_TYPE(HelperRecord);
LUMO_RECORD_TYPE(HelperProfileRecord);
LUMO_RECORD_TYPE(CheckInSpotRecord);
LUMO_RECORD_TYPE(WorldBossWeaknessRecord);
LUMO_RECORD_TYPE(TreasureBoxRewardRecord);
LUMO_RECORD_TYPE(PvpScheduleRecord);
LUMO_RECORD_TYPE(PvpOpponentRecord);
LUMO_RECORD_TYPE(MergeGradeRecord);
LUMO_RECORD_TYPE(LimitedArenaRivalRecord);
LUMO_RECORD_TYPE(ServerTables);

}  // namespace Lumo::Server
