// The raid top's lists: its rows built from the server's records, and the campaigns that a row shows. Built on the
// filter (raid_top_filter.h); the popups that a row opens (raid_top_row_popups.h) are built on it.
#pragma once

#include <optional>
#include <vector>

#include "outgame/raid/raid_top_filter.h"

namespace Lumo {

class RaidTopLists : public RaidTopFilter {
 public:
  static std::vector<CampaignRaidMasterEntity> MakeOpenCampaignTypeList(int raidMstId, DateTime targetTime);

 protected:
  void MakeChallengeList(const SharedList<RaidUserChallengeDataRecord>& records);
  void MakeBattleList(const SharedList<RaidBattleDataRecord>& records);

 private:
  std::optional<ClassRaidData> MakeBattleRow(const RaidBattleDataRecord& record) const;
};

}  // namespace Lumo
