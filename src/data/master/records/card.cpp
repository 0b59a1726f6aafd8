// Compiles the descriptions of the records of card.h here, once for the whole program.
#include "data/master/records/card.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(CardMstRecord);
LUMO_MASTER_RECORD_TYPE(CardAttributeMstRecord);
LUMO_MASTER_RECORD_TYPE(CardInitialParameterMstRecord);
LUMO_MASTER_RECORD_TYPE(CardSerialMstRecord);
LUMO_MASTER_RECORD_TYPE(CardSerialVoiceStyleMstRecord);
LUMO_MASTER_RECORD_TYPE(CardIconMstRecord);
LUMO_MASTER_RECORD_TYPE(GearMstRecord);

}  // namespace Lumo
