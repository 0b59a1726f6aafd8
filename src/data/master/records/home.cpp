// Compiles the descriptions of the records of home.h here, once for the whole program.
#include "data/master/records/home.h"

namespace Lumo {

LUMO_RECORD_TYPE(LoginBonusMstRecord);
LUMO_RECORD_TYPE(LoginBonusRewardMstRecord);
LUMO_RECORD_TYPE(LoginBonusCharacterMstRecord);
LUMO_RECORD_TYPE(HomeAppealMstRecord);
LUMO_RECORD_TYPE(EventAppealMstRecord);
LUMO_RECORD_TYPE(BannerMstRecord);
LUMO_RECORD_TYPE(HelpMstRecord);
LUMO_RECORD_TYPE(FAQMstRecord);
LUMO_RECORD_TYPE(PromotionMstRecord);

}  // namespace Lumo
