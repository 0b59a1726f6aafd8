// Compiles the descriptions of the records of friend_records.h here, once for the whole program.
#include "data/player/records/friend_records.h"
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(QuestFriendListDataRecord);
LUMO_RECORD_TYPE(FriendDataRecord);

}  // namespace Lumo

namespace Lumo::Friend {

LUMO_RECORD_TYPE(CardDataMapRecord);

}  // namespace Lumo::Friend
