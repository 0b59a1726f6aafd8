// Compiles the descriptions of the records of quest_records.h here, once for the whole program.
#include "data/player/records/quest_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(QuestProgressDataRecord);
LUMO_RECORD_TYPE(QuestOpenDataRecord);
LUMO_RECORD_TYPE(QuestLimitUserDataRecord);

}  // namespace Lumo
