// Compiles the descriptions of the records of tables.h here, once for the whole program: those of a new account, the
// store, the gachas, the helpers and the check-in spots. Those of the battles and arenas are in battle_tables.cpp.
#include "server/tables.h"

namespace Lumo::Server {

LUMO_RECORD_TYPE(StartingCardRecord);
LUMO_RECORD_TYPE(StartingGiftRecord);
LUMO_RECORD_TYPE(StartingClearRecord);
LUMO_RECORD_TYPE(TutorialUnitRecord);
LUMO_RECORD_TYPE(StoreProductRecord);
LUMO_RECORD_TYPE(GachaPoolRecord);
LUMO_RECORD_TYPE(GachaBonusRecord);
LUMO_RECORD_TYPE(HelperRecord);
LUMO_RECORD_TYPE(HelperProfileRecord);
LUMO_RECORD_TYPE(CheckInSpotRecord);
LUMO_RECORD_TYPE(MergeGradeRecord);
LUMO_RECORD_TYPE(ContentCalendarRecord);
LUMO_RECORD_TYPE(ServerTables);

}  // namespace Lumo::Server
