// Compiles the descriptions of the records of evolution.h here, once for the whole program.
#include "data/master/records/evolution.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(EvolutionCardMstRecord);
LUMO_MASTER_RECORD_TYPE(EvolutionCardMaterialMstRecord);
LUMO_MASTER_RECORD_TYPE(EvolutionCardPriceMstRecord);
LUMO_MASTER_RECORD_TYPE(SuperEvolutionCardMstRecord);
LUMO_MASTER_RECORD_TYPE(SuperEvolutionLevelMstRecord);
LUMO_MASTER_RECORD_TYPE(SpecialAbilityMstRecord);
LUMO_MASTER_RECORD_TYPE(SpecialAbilityEffectMstRecord);
LUMO_MASTER_RECORD_TYPE(SpecialAbilityLevelPriceMstRecord);
LUMO_RECORD_TYPE(CardSpecialAbilityDataRecord);
LUMO_RECORD_TYPE(CardSpecialAbilityOpenDataRecord);

}  // namespace Lumo
