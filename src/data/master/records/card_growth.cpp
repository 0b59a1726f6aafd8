// Compiles the descriptions of the records of card_growth.h here, once for the whole program.
#include "data/master/records/card_growth.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(CardLevelMstRecord);
LUMO_MASTER_RECORD_TYPE(CardMergeExpMstRecord);
LUMO_MASTER_RECORD_TYPE(CardMergePriceMstRecord);
LUMO_MASTER_RECORD_TYPE(CardSellMstRecord);
LUMO_MASTER_RECORD_TYPE(CardLimitBreakPriceMstRecord);
LUMO_MASTER_RECORD_TYPE(CardRareBreakPriceMstRecord);
LUMO_MASTER_RECORD_TYPE(RareBreakCardMaterialMstRecord);
LUMO_MASTER_RECORD_TYPE(RareBreakSkillMstRecord);
LUMO_MASTER_RECORD_TYPE(RareBreakSkillEffectMstRecord);
LUMO_MASTER_RECORD_TYPE(RareBreakSkillLevelProbabilityMstRecord);
LUMO_MASTER_RECORD_TYPE(UserLevelMstRecord);
LUMO_MASTER_RECORD_TYPE(ExpertLevelMstRecord);

}  // namespace Lumo
