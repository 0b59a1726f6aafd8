// Compiles the descriptions of the records of shop_records.h here, once for the whole program.
#include "api/records/shop_records.h"
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(ShopDataReq);
LUMO_RECORD_TYPE(ShopDataRes);
LUMO_RECORD_TYPE(ExchangeItemReq);
LUMO_RECORD_TYPE(ExchangeItemRes);
LUMO_RECORD_TYPE(PackDataReq);
LUMO_RECORD_TYPE(PackDataRes);
LUMO_RECORD_TYPE(UsefulItemReq);
LUMO_RECORD_TYPE(UsefulItemRes);

}  // namespace Lumo
