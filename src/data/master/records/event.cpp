// Compiles the descriptions of the records of event.h here, once for the whole program.
#include "data/master/records/event.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(CampaignScheduleMstRecord);
LUMO_MASTER_RECORD_TYPE(CampaignQuestMstRecord);
LUMO_MASTER_RECORD_TYPE(CampaignRaidMstRecord);
LUMO_MASTER_RECORD_TYPE(CampaignCardMergeMstRecord);
LUMO_MASTER_RECORD_TYPE(EventQuestMstWithScheduleRecord);
LUMO_MASTER_RECORD_TYPE(EventSceneMstRecord);
LUMO_MASTER_RECORD_TYPE(EventSceneContentMstRecord);
LUMO_MASTER_RECORD_TYPE(EventSceneMissionMstRecord);
LUMO_MASTER_RECORD_TYPE(EventSpecialEffectMstRecord);
LUMO_MASTER_RECORD_TYPE(LocationEventScheduleMstRecord);

}  // namespace Lumo
