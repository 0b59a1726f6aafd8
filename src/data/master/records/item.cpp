// Compiles the descriptions of the records of item.h here, once for the whole program.
#include "data/master/records/item.h"

namespace Lumo {

LUMO_RECORD_TYPE(ItemMstRecord);
LUMO_RECORD_TYPE(SymbolMstRecord);
LUMO_RECORD_TYPE(UserIconMstRecord);

}  // namespace Lumo
