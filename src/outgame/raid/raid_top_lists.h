// The raid top's lists: its rows built from the server's records, and the campaigns that a row shows. A part of the
// raid top (raid_top_controller.h), which hands it the rows that it fills and the filter that shows them.
#pragma once

#include <optional>
#include <vector>

#include "outgame/raid/raid_top_rows.h"

namespace Lumo {

class RaidTopFilter;
class RaidTopView;

class RaidTopLists {
 public:
  using ClassRaidData = RaidTopListPrefab::ClassRaidData;

  RaidTopLists(RaidTopRows& rows, RaidTopFilter& filter, const Ref<RaidTopView>& raidTopView)
      : rows(rows), filter(filter), raidTopView(raidTopView) {}

  static std::vector<CampaignRaidMasterEntity> MakeOpenCampaignTypeList(int raidMstId, DateTime targetTime);
  void MakeChallengeList(const SharedList<RaidUserChallengeDataRecord>& records);
  void MakeBattleList(const SharedList<RaidBattleDataRecord>& records);

 private:
  std::optional<ClassRaidData> MakeBattleRow(const RaidBattleDataRecord& record) const;

  RaidTopRows& rows;
  RaidTopFilter& filter;
  const Ref<RaidTopView>& raidTopView;
};

}  // namespace Lumo
