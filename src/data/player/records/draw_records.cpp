// Compiles the descriptions of the records of draw_records.h here, once for the whole program.
#include "data/player/records/draw_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(GachaUserDataRecord);
LUMO_RECORD_TYPE(TreasureBoxUserDataRecord);
LUMO_RECORD_TYPE(ConsumedItemDataRecord);

}  // namespace Lumo
