// Compiles the descriptions of the records of quest_records.h here, once for the whole program. Those that a quest's
// party and battle start with are in quest_deck_records.cpp.
#include "api/records/quest_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(QuestProgressDataReq);
LUMO_RECORD_TYPE(QuestOpenDataReq);
LUMO_RECORD_TYPE(GetQuestLimitUserDataReq);
LUMO_RECORD_TYPE(QuestProgressDataRes);
LUMO_RECORD_TYPE(QuestOpenDataRes);
LUMO_RECORD_TYPE(GetQuestLimitUserDataRes);
LUMO_RECORD_TYPE(StartTalkOnlyQuestReq);
LUMO_RECORD_TYPE(StartTalkOnlyQuestRes);
LUMO_RECORD_TYPE(CreateQuestOpenDataReq);
LUMO_RECORD_TYPE(CreateQuestOpenDataRes);
LUMO_RECORD_TYPE(OpenEventQuestProgressDataReq);
LUMO_RECORD_TYPE(OpenEventQuestProgressDataRes);
LUMO_RECORD_TYPE(StoryData);
LUMO_RECORD_TYPE(SendPotDataStoryWatchReq);
LUMO_RECORD_TYPE(SendPotDataStoryWatchRes);

}  // namespace Lumo
