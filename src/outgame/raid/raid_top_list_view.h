// The raid top's recycling list of rows, with the message of an empty tab. The screen hands it the calls that the rows'
// buttons make.
#pragma once

#include <vector>

#include "outgame/raid/raid_top_list_prefab.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class RaidTopListView : public Component {
 public:
  using ClassRaidData = RaidTopListPrefab::ClassRaidData;

  struct Calls {
    Callback<void(const ClassRaidData&)> rewardInfo, bossInfo, deck, battle, getReward, playInfo;
  };
  Calls calls;

  ui::Node Layout();
  // Deletes the rows and scrolls back to the start.
  void Init();
  void InitLoop(const std::vector<ClassRaidData>& rows, RaidConst::RaidTabType tabType);
  Ref<SceneObject> GetChildTarget(int index) const;
  static void PlayConformSE();

  void OnClickListRewardInfo(const ClassRaidData& row);
  void OnClickListBossInfo(const ClassRaidData& row);
  void OnClickListDeck(const ClassRaidData& row);
  void OnClickListBattle(const ClassRaidData& row);
  void OnClickListGetReward(const ClassRaidData& row);
  void onclickListPlayInfo(const ClassRaidData& row);

 private:
  void FillRow(RaidTopListPrefab& row, const ClassRaidData& data);

  Ref<SceneObject> objScrollBlock, objNoneListBlock;
  Ref<UiText> textNoneList;
  Ref<ListScrollViewLoop> scrolLoop;
  ScrollLoopLogic<ClassRaidData> scrollLoopLogic;
  bool isInit = false;
};

}  // namespace Lumo
