// Compiles the descriptions of the records of promotion_records.h here, once for the whole program.
#include "api/records/promotion_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(PromotionMstListReq);
LUMO_RECORD_TYPE(PromotionMstReq);
LUMO_RECORD_TYPE(PromotionMstListRes);
LUMO_RECORD_TYPE(PromotionMstRes);

}  // namespace Lumo
