// Compiles the descriptions of the records of quest_battle_records.h here, once for the whole program.
#include "api/records/quest_battle_records.h"
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(GetQuestBattleDataReq);
LUMO_RECORD_TYPE(GetQuestBattleDataRes);
LUMO_RECORD_TYPE(GetQuestDebugBattleDataRes);
LUMO_RECORD_TYPE(GetTutorialBattleDataRes);
LUMO_RECORD_TYPE(GetQuestDebugBattleDataReq);
LUMO_RECORD_TYPE(GetTutorialBattleDataReq);
LUMO_RECORD_TYPE(UpdateQuestBattleStatusReq);
LUMO_RECORD_TYPE(RewardSkillValue);
LUMO_RECORD_TYPE(RewardDiff);
LUMO_RECORD_TYPE(UpdateQuestBattleStatusRes);
LUMO_RECORD_TYPE(CanContinueQuestBattleReq);
LUMO_RECORD_TYPE(ContinueQuestBattleReq);
LUMO_RECORD_TYPE(CanContinueQuestBattleRes);
LUMO_RECORD_TYPE(ContinueQuestBattleRes);

}  // namespace Lumo
