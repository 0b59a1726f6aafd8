// Compiles the descriptions of the records of quest_records.h that a quest's party and battle start with here, once
// for the whole program. The others are in quest_records.cpp.
#include "api/records/quest_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(InitializeHexaQuestDeckReq);
LUMO_RECORD_TYPE(QuestFriendDataReq);
LUMO_RECORD_TYPE(QuestFriendDataRes);
LUMO_RECORD_TYPE(QuestToBattleDataReq);
LUMO_RECORD_TYPE(QuestToBattleDataRes);
LUMO_RECORD_TYPE(InitializeHexaQuestDeckRes);
LUMO_RECORD_TYPE(InitializeConditionsQuestDeckReq);
LUMO_RECORD_TYPE(InitializeConditionsQuestDeckRes);

}  // namespace Lumo
