// Compiles the descriptions of the records of box.h here, once for the whole program.
#include "data/master/records/box.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(BoxMstRecord);
LUMO_MASTER_RECORD_TYPE(BoxItemMstRecord);
LUMO_RECORD_TYPE(TreasureBoxScheduleMstRecord);
LUMO_RECORD_TYPE(TreasureBoxMstRecord);
LUMO_RECORD_TYPE(TreasureBoxOpenItemMstRecord);

}  // namespace Lumo
