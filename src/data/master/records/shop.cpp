// Compiles the descriptions of the records of shop.h here, once for the whole program.
#include "data/master/records/shop.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(ShopMstRecord);
LUMO_MASTER_RECORD_TYPE(ShopGiftMstRecord);
LUMO_MASTER_RECORD_TYPE(GachaIconMstRecord);

}  // namespace Lumo
