// Compiles the descriptions of the records of home_records.h here, once for the whole program.
#include "data/player/records/home_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(HomeCountDataRecord);
LUMO_RECORD_TYPE(InformationDataRecord);
LUMO_RECORD_TYPE(HomeBannerDataRecord);
LUMO_RECORD_TYPE(HomeOpenDataRecord);
LUMO_RECORD_TYPE(HomeWorldBossOpenDataRecord);
LUMO_RECORD_TYPE(HomeRaidOpenDataRecord);
LUMO_RECORD_TYPE(BeginnerBoostRecord);
LUMO_RECORD_TYPE(HomeShopPickupRecord);
LUMO_RECORD_TYPE(HomeUserContents);
LUMO_RECORD_TYPE(BattleArenaRecord);
LUMO_RECORD_TYPE(HomeTweetButtonOpenDataRecord);
LUMO_RECORD_TYPE(HomeGuildRedBadgeDataRecord);
LUMO_RECORD_TYPE(HomeGachaDataRecord);

}  // namespace Lumo
