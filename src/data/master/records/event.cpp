// Compiles the descriptions of the records of event.h here, once for the whole program.
#include "data/master/records/event.h"

namespace Lumo {

LUMO_RECORD_TYPE(CampaignScheduleMstRecord);
LUMO_RECORD_TYPE(CampaignQuestMstRecord);
LUMO_RECORD_TYPE(CampaignRaidMstRecord);
LUMO_RECORD_TYPE(CampaignCardMergeMstRecord);
LUMO_RECORD_TYPE(EventQuestMstWithScheduleRecord);
LUMO_RECORD_TYPE(EventSceneMstRecord);
LUMO_RECORD_TYPE(EventSceneContentMstRecord);
LUMO_RECORD_TYPE(EventSceneMissionMstRecord);
LUMO_RECORD_TYPE(EventSpecialEffectMstRecord);
LUMO_RECORD_TYPE(LocationEventScheduleMstRecord);

}  // namespace Lumo
