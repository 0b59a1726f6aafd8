// Compiles the descriptions of the records of home.h here, once for the whole program.
#include "data/master/records/home.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(LoginBonusMstRecord);
LUMO_MASTER_RECORD_TYPE(LoginBonusRewardMstRecord);
LUMO_MASTER_RECORD_TYPE(LoginBonusCharacterMstRecord);
LUMO_MASTER_RECORD_TYPE(HomeAppealMstRecord);
LUMO_MASTER_RECORD_TYPE(EventAppealMstRecord);
LUMO_MASTER_RECORD_TYPE(BannerMstRecord);
LUMO_MASTER_RECORD_TYPE(HelpMstRecord);
LUMO_MASTER_RECORD_TYPE(FAQMstRecord);
LUMO_RECORD_TYPE(PromotionMstRecord);

}  // namespace Lumo
