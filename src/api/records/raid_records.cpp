// Compiles the descriptions of the raid's list, detail, rescue and reward records of raid_records.h here, once for the
// whole program. Those of its battles and decks are in raid_battle_records.cpp.
#include "api/records/raid_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(RaidUserChallengeDataListReq);
LUMO_RECORD_TYPE(RaidUserChallengeDataListRes);
LUMO_RECORD_TYPE(RaidTopDataReq);
LUMO_RECORD_TYPE(RaidTopDataRes);
LUMO_RECORD_TYPE(RaidBattleDetailDataReq);
LUMO_RECORD_TYPE(RaidBattleDetailDataRes);
LUMO_RECORD_TYPE(SendRaidBattleRescueReq);
LUMO_RECORD_TYPE(SendRaidBattleRescueRes);
LUMO_RECORD_TYPE(RaidBattleRewardReq);
LUMO_RECORD_TYPE(RaidBattleRewardRes);

}  // namespace Lumo
