// Compiles the descriptions of the records of card_records.h here, once for the whole program. Those of the cards'
// growth are in card_growth_records.cpp.
#include "api/records/card_records.h"
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(CardDataReq);
LUMO_RECORD_TYPE(CardSellReq);
LUMO_RECORD_TYPE(CardProtectReq);
LUMO_RECORD_TYPE(CardUnProtectReq);
LUMO_RECORD_TYPE(CardSpecialAbilityOpenReq);
LUMO_RECORD_TYPE(CardSpecialAbilityLevelUpReq);
LUMO_RECORD_TYPE(CardSpecialAbilityResetReq);
LUMO_RECORD_TYPE(LockCardData);
LUMO_RECORD_TYPE(CardDataRes);
LUMO_RECORD_TYPE(CardSellPrice);
LUMO_RECORD_TYPE(CardSellRes);
LUMO_RECORD_TYPE(CardProtectRes);
LUMO_RECORD_TYPE(CardUnProtectRes);
LUMO_RECORD_TYPE(CardSpecialAbilityOpenRes);
LUMO_RECORD_TYPE(CardSpecialAbilityLevelUpRes);
LUMO_RECORD_TYPE(CardSpecialAbilityResetRes);

}  // namespace Lumo
