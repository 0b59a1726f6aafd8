// Compiles the descriptions of the records of shop.h here, once for the whole program.
#include "data/master/records/shop.h"

namespace Lumo {

LUMO_RECORD_TYPE(ShopMstRecord);
LUMO_RECORD_TYPE(ShopGiftMstRecord);
LUMO_RECORD_TYPE(GachaIconMstRecord);

}  // namespace Lumo
