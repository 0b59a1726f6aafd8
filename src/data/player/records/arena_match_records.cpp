// Compiles the descriptions of the arena's match, opponent, card and bonus records of arena_records.h here, once
// for the whole program. The others are in arena_records.cpp.
#include <algorithm>

#include "data/player/records/arena_records.h"
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(PvpCardDataEntity);
LUMO_RECORD_TYPE(PvpCardDataMapEntity);
LUMO_RECORD_TYPE(PvpUserEntity);
LUMO_RECORD_TYPE(PvpBattleDataRecord);
LUMO_RECORD_TYPE(OpponentPvpFormationDataEntity);
LUMO_RECORD_TYPE(OpponentPvpUserEntity);
LUMO_RECORD_TYPE(PvpBattlePointBonusList);
LUMO_RECORD_TYPE(FormationData);
LUMO_RECORD_TYPE(BattleStageDataEntity);
LUMO_RECORD_TYPE(CampaignEntity);
LUMO_RECORD_TYPE(MusicSkillDataEntity);

bool IsCampaignTarget(const CampaignEntity& campaign, int characterMstId) {
  constexpr int kEveryUnit = 0, kCharacters = 1;
  if (campaign.targetType == kEveryUnit) return true;
  return campaign.targetType == kCharacters &&
         std::ranges::find(campaign.targetIds, characterMstId) != campaign.targetIds.end();
}

}  // namespace Lumo
