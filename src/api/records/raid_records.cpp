// Compiles the descriptions of the records of raid_records.h here, once for the whole program.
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
LUMO_RECORD_TYPE(StartRaidBattleReq);
LUMO_RECORD_TYPE(StartRaidBattleRes);
LUMO_RECORD_TYPE(FinishRaidBattleReq);
LUMO_RECORD_TYPE(FinishRaidBattleRes);
LUMO_RECORD_TYPE(RaidBattleRewardReq);
LUMO_RECORD_TYPE(RaidBattleRewardRes);
LUMO_RECORD_TYPE(RaidInitDeckReq);
LUMO_RECORD_TYPE(RaidInitDeckRes);
LUMO_RECORD_TYPE(EditDeckRes);
LUMO_RECORD_TYPE(EditDeckReq);

}  // namespace Lumo
