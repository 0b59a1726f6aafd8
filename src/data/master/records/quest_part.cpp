// Compiles the descriptions of the records of quest_part.h here, once for the whole program.
#include "data/master/records/quest_part.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(QuestPartMstRecord);
LUMO_MASTER_RECORD_TYPE(QuestPartBatMstRecord);
LUMO_MASTER_RECORD_TYPE(QuestPartEnemyMstRecord);
LUMO_MASTER_RECORD_TYPE(QuestDropPartRewardMstRecord);

}  // namespace Lumo
