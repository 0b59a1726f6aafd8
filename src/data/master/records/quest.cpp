// Compiles the descriptions of the records of quest.h here, once for the whole program.
#include "data/master/records/quest.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(QuestMstRecord);
LUMO_MASTER_RECORD_TYPE(QuestSceneMstRecord);
LUMO_MASTER_RECORD_TYPE(QuestScheduleMstRecord);
LUMO_MASTER_RECORD_TYPE(QuestConditionsMstRecord);
LUMO_MASTER_RECORD_TYPE(QuestAlbumMstRecord);

}  // namespace Lumo
