// Compiles the descriptions of the growth records of card_records.h here, once for the whole program: enhancing,
// limit breaks, evolutions, rare breaks and super evolutions. The others are in card_records.cpp.
#include "api/records/card_records.h"
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(CardEnhanceReq);
LUMO_RECORD_TYPE(CardLimitBreakReq);
LUMO_RECORD_TYPE(CardEvolutionReq);
LUMO_RECORD_TYPE(CardRareBreakReq);
LUMO_RECORD_TYPE(CardSuperEvolutionReq);
LUMO_RECORD_TYPE(CardEnhanceRes);
LUMO_RECORD_TYPE(CardLimitBreakRes);
LUMO_RECORD_TYPE(CardEvolutionRes);
LUMO_RECORD_TYPE(CardRareBreakRes);
LUMO_RECORD_TYPE(CardSuperEvolutionRes);

}  // namespace Lumo
