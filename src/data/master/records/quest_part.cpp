// Compiles the descriptions of the records of quest_part.h here, once for the whole program.
#include "data/master/records/quest_part.h"

namespace Lumo {

LUMO_RECORD_TYPE(QuestPartMstRecord);
LUMO_RECORD_TYPE(QuestPartBatMstRecord);
LUMO_RECORD_TYPE(QuestPartEnemyMstRecord);
LUMO_RECORD_TYPE(QuestDropPartRewardMstRecord);

}  // namespace Lumo
