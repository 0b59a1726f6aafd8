// Compiles the descriptions of the records of treasure_box_records.h here, once for the whole program.
#include "api/records/treasure_box_records.h"
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(TreasureBoxIndexReq);
LUMO_RECORD_TYPE(TreasureBoxIndexRes);
LUMO_RECORD_TYPE(ConsumeItemList);
LUMO_RECORD_TYPE(TreasureBoxPlayReq);
LUMO_RECORD_TYPE(TreasureBoxPresentList);
LUMO_RECORD_TYPE(TreasureBoxPlayRes);

}  // namespace Lumo
