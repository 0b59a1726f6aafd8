// Compiles the descriptions of the records of card_records.h here, once for the whole program.
#include "api/records/card_records.h"
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(CardDataReq);
LUMO_RECORD_TYPE(CardSellReq);
LUMO_RECORD_TYPE(CardEnhanceReq);
LUMO_RECORD_TYPE(CardLimitBreakReq);
LUMO_RECORD_TYPE(CardEvolutionReq);
LUMO_RECORD_TYPE(CardRareBreakReq);
LUMO_RECORD_TYPE(CardProtectReq);
LUMO_RECORD_TYPE(CardUnProtectReq);
LUMO_RECORD_TYPE(CardSuperEvolutionReq);
LUMO_RECORD_TYPE(CardSpecialAbilityOpenReq);
LUMO_RECORD_TYPE(CardSpecialAbilityLevelUpReq);
LUMO_RECORD_TYPE(CardSpecialAbilityResetReq);
LUMO_RECORD_TYPE(LockCardData);
LUMO_RECORD_TYPE(CardDataRes);
LUMO_RECORD_TYPE(CardSellPrice);
LUMO_RECORD_TYPE(CardSellRes);
LUMO_RECORD_TYPE(CardEnhanceRes);
LUMO_RECORD_TYPE(CardLimitBreakRes);
LUMO_RECORD_TYPE(CardEvolutionRes);
LUMO_RECORD_TYPE(CardRareBreakRes);
LUMO_RECORD_TYPE(CardProtectRes);
LUMO_RECORD_TYPE(CardUnProtectRes);
LUMO_RECORD_TYPE(CardSuperEvolutionRes);
LUMO_RECORD_TYPE(CardSpecialAbilityOpenRes);
LUMO_RECORD_TYPE(CardSpecialAbilityLevelUpRes);
LUMO_RECORD_TYPE(CardSpecialAbilityResetRes);

}  // namespace Lumo
