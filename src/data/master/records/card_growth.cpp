// Compiles the descriptions of the records of card_growth.h here, once for the whole program.
#include "data/master/records/card_growth.h"

namespace Lumo {

LUMO_RECORD_TYPE(CardLevelMstRecord);
LUMO_RECORD_TYPE(CardMergeExpMstRecord);
LUMO_RECORD_TYPE(CardMergePriceMstRecord);
LUMO_RECORD_TYPE(CardSellMstRecord);
LUMO_RECORD_TYPE(CardLimitBreakPriceMstRecord);
LUMO_RECORD_TYPE(CardRareBreakPriceMstRecord);
LUMO_RECORD_TYPE(RareBreakCardMaterialMstRecord);
LUMO_RECORD_TYPE(RareBreakSkillMstRecord);
LUMO_RECORD_TYPE(RareBreakSkillEffectMstRecord);
LUMO_RECORD_TYPE(RareBreakSkillLevelProbabilityMstRecord);
LUMO_RECORD_TYPE(UserLevelMstRecord);
LUMO_RECORD_TYPE(ExpertLevelMstRecord);

}  // namespace Lumo
