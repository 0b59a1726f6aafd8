// Compiles the descriptions of the records of quest.h here, once for the whole program.
#include "data/master/records/quest.h"

namespace Lumo {

LUMO_RECORD_TYPE(QuestMstRecord);
LUMO_RECORD_TYPE(QuestSceneMstRecord);
LUMO_RECORD_TYPE(QuestScheduleMstRecord);
LUMO_RECORD_TYPE(QuestConditionsMstRecord);
LUMO_RECORD_TYPE(QuestAlbumMstRecord);

}  // namespace Lumo
