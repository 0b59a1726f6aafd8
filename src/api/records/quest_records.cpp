// Compiles the descriptions of the records of quest_records.h here, once for the whole program.
#include "api/records/quest_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(QuestProgressDataReq);
LUMO_RECORD_TYPE(QuestOpenDataReq);
LUMO_RECORD_TYPE(GetQuestLimitUserDataReq);
LUMO_RECORD_TYPE(InitializeHexaQuestDeckReq);
LUMO_RECORD_TYPE(QuestProgressDataRes);
LUMO_RECORD_TYPE(QuestOpenDataRes);
LUMO_RECORD_TYPE(GetQuestLimitUserDataRes);
LUMO_RECORD_TYPE(StartTalkOnlyQuestReq);
LUMO_RECORD_TYPE(StartTalkOnlyQuestRes);
LUMO_RECORD_TYPE(CreateQuestOpenDataReq);
LUMO_RECORD_TYPE(CreateQuestOpenDataRes);
LUMO_RECORD_TYPE(OpenEventQuestProgressDataReq);
LUMO_RECORD_TYPE(OpenEventQuestProgressDataRes);
LUMO_RECORD_TYPE(QuestFriendDataReq);
LUMO_RECORD_TYPE(QuestFriendDataRes);
LUMO_RECORD_TYPE(QuestToBattleDataReq);
LUMO_RECORD_TYPE(QuestToBattleDataRes);
LUMO_RECORD_TYPE(InitializeHexaQuestDeckRes);
LUMO_RECORD_TYPE(InitializeConditionsQuestDeckReq);
LUMO_RECORD_TYPE(InitializeConditionsQuestDeckRes);
LUMO_RECORD_TYPE(StoryData);
LUMO_RECORD_TYPE(SendPotDataStoryWatchReq);
LUMO_RECORD_TYPE(SendPotDataStoryWatchRes);

}  // namespace Lumo
