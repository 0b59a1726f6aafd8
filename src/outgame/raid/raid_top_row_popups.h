// The raid top's popups that a row opens: the boss's details, the rewards, and receiving them. Built on the lists
// (raid_top_lists.h); the screen (raid_top_controller.h) is built on it.
#pragma once

#include <string>

#include "outgame/raid/raid_top_lists.h"
#include "outgame/raid/raid_top_reward_popups.h"

namespace Lumo {

struct RaidBattleRewardRes;
class RaidTopPopupBossInfo;

class RaidTopRowPopups : public RaidTopLists {
 public:
  void OnClickBossInfo(const ClassRaidData& row);
  void OnClickListRewardInfo(const ClassRaidData& row);
  void OnClickListGetReward(const ClassRaidData& row);
  void ViewRewardPopup(const RaidTopPopupGetReward::ClassData& data);
  void OnClickRewardPopupOk();

 protected:
  Ref<RaidTopPopupBossInfo> popupBossInfo;
  Ref<RaidTopPopupRewardList> popupRewardList;
  Ref<RaidTopPopupGetReward> popupGetReward;

 private:
  Routine ReceiveRaidBattleReward(int64_t raidBattleDataId);
  Routine GetRaidBattleDetailData(int64_t raidBattleDataId, std::string bossName);
  void OnRewardReceived(const Shared<RaidBattleRewardRes>& res);

  ClassRaidData receivingRow;
};

}  // namespace Lumo
