// The raid top's popups that a row opens: the boss's details, the rewards, and receiving them. A part of the raid top
// (raid_top_controller.h), which runs its routines and hands it the rows, the filter that shows them again once a
// reward is received, and the popups.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/routine/routine.h"
#include "outgame/raid/raid_top_reward_popups.h"
#include "outgame/raid/raid_top_rows.h"

namespace Lumo {

class RaidTopFilter;
class RaidTopPopupBossInfo;
class RaidTopView;
struct RaidBattleRewardRes;

class RaidTopRowPopups {
 public:
  using ClassRaidData = RaidTopListPrefab::ClassRaidData;
  struct Views {
    const Ref<RaidTopView>& raidTopView;
    const Ref<RaidTopPopupBossInfo>& popupBossInfo;
    const Ref<RaidTopPopupRewardList>& popupRewardList;
    const Ref<RaidTopPopupGetReward>& popupGetReward;
  };

  RaidTopRowPopups(Component& screen, RaidTopRows& rows, RaidTopFilter& filter, Views views)
      : screen(screen), rows(rows), filter(filter), views(views) {}

  void OnClickBossInfo(const ClassRaidData& row);
  void OnClickListRewardInfo(const ClassRaidData& row);
  void OnClickListGetReward(const ClassRaidData& row);
  void ViewRewardPopup(const RaidTopPopupGetReward::ClassData& data);
  void OnClickRewardPopupOk();

 private:
  Routine ReceiveRaidBattleReward(int64_t raidBattleDataId);
  Routine GetRaidBattleDetailData(int64_t raidBattleDataId, std::string bossName);
  void OnRewardReceived(const Shared<RaidBattleRewardRes>& res);

  Component& screen;
  RaidTopRows& rows;
  RaidTopFilter& filter;
  Views views;

  ClassRaidData receivingRow;
  // The battles whose rewards have been asked for, or received, on this visit.
  std::set<int64_t> claimedBattleIds;
};

}  // namespace Lumo
