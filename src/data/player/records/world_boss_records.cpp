// Compiles the descriptions of the records of world_boss_records.h here, once for the whole program.
#include "data/player/records/world_boss_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(WorldBossOpenDataRecord);
LUMO_RECORD_TYPE(WorldBossUserDataRecord);
LUMO_RECORD_TYPE(WorldBossTopData);
LUMO_RECORD_TYPE(WorldBossBattleDataRecord);
LUMO_RECORD_TYPE(WorldBossSupportDeckCardDataRecord);

}  // namespace Lumo
