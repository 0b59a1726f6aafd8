// Compiles the descriptions of the records of gacha_records.h here, once for the whole program.
#include "api/records/gacha_records.h"
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(GachaIndexReq);
LUMO_RECORD_TYPE(GachaData);
LUMO_RECORD_TYPE(GachaIndexRes);
LUMO_RECORD_TYPE(GachaDrawReq);
LUMO_RECORD_TYPE(GachaPresentMst);
LUMO_RECORD_TYPE(GachaDrawRes);
LUMO_RECORD_TYPE(GachaSetDesiredCardReq);
LUMO_RECORD_TYPE(GachaSetDesiredCardRes);

}  // namespace Lumo
