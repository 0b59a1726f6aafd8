// The regular arena's rewards: receiving the reward of the term before, and the popups of the ranking and of the
// reward lists. A part of the arena screen (pvp_controller.h), whose component runs its routines, and which hands it
// the player's standing and the views it opens.
#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "outgame/arena/pvp_standing.h"

namespace Lumo {

class Component;
class PvpRankListView;
class PvpRewardListView;
class PvpView;
struct PvpRewardRes;

class PvpRewards {
 public:
  PvpRewards(Component& screen, const PvpStanding& standing, const Ref<PvpView>& view,
             const Ref<PvpRankListView>& popupRankingView, const Ref<PvpRewardListView>& popupReardListView)
      : screen(screen),
        standing(standing),
        view(view),
        popupRankingView(popupRankingView),
        popupReardListView(popupReardListView) {}

  void OnClickRewardGet();
  void GetReward();
  void ShowRank();
  void ShowRewardList();
  // The name of an item, empty for one that the master data lacks. The event screen names its rewards so too.
  static std::string ItemName(int itemMstId);

  // Whether the reward of the term before is received, or there is none; the screen sets it on loading.
  bool rewardDone = true;

 private:
  void ShowReward(const PvpRewardRes& res);
  Routine MarkRewardDone();

  Component& screen;
  const PvpStanding& standing;
  const Ref<PvpView>& view;
  const Ref<PvpRankListView>& popupRankingView;
  const Ref<PvpRewardListView>& popupReardListView;
  // The reward's request is out and its answer has not come: the button takes no tap meanwhile.
  bool asking = false;
};

}  // namespace Lumo
