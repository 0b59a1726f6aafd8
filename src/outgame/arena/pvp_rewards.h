// The regular arena's rewards: receiving the reward of the term before, and the popups of the ranking and of the
// reward lists. Built on the search for an opponent (pvp_matching.h); the screen (pvp_controller.h) is built on it.
#pragma once

#include <string>

#include "outgame/arena/pvp_matching.h"

namespace Lumo {

class PvpRankListView;
class PvpRewardListView;
struct PvpRewardRes;

class PvpRewards : public PvpMatching {
 public:
  void OnClickRewardGet();
  void GetReward();
  void ShowRank();
  void ShowRewardList();
  // The name of an item, empty for one that the master data lacks. The event screen names its rewards so too.
  static std::string ItemName(int itemMstId);

 protected:
  Ref<PvpRankListView> popupRankingView;
  Ref<PvpRewardListView> popupReardListView;
  bool rewardDone = true;

 private:
  void ShowReward(const PvpRewardRes& res);
  Routine MarkRewardDone();
};

}  // namespace Lumo
