// Compiles the descriptions of the records of item.h here, once for the whole program.
#include "data/master/records/item.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(ItemMstRecord);
LUMO_MASTER_RECORD_TYPE(SymbolMstRecord);
LUMO_MASTER_RECORD_TYPE(UserIconMstRecord);

}  // namespace Lumo
