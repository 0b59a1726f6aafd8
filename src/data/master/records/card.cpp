// Compiles the descriptions of the records of card.h here, once for the whole program.
#include "data/master/records/card.h"

namespace Lumo {

LUMO_RECORD_TYPE(CardMstRecord);
LUMO_RECORD_TYPE(CardAttributeMstRecord);
LUMO_RECORD_TYPE(CardInitialParameterMstRecord);
LUMO_RECORD_TYPE(CardSerialMstRecord);
LUMO_RECORD_TYPE(CardSerialVoiceStyleMstRecord);
LUMO_RECORD_TYPE(CardIconMstRecord);
LUMO_RECORD_TYPE(GearMstRecord);

}  // namespace Lumo
