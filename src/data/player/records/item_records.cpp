// Compiles the descriptions of the records of item_records.h here, once for the whole program.
#include "data/player/records/item_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(ItemDataRecord);
LUMO_RECORD_TYPE(ItemTotalDataRecord);
LUMO_RECORD_TYPE(ShopDataRecord);
LUMO_RECORD_TYPE(PackDataRecord);

}  // namespace Lumo
