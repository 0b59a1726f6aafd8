// The raid top: the stages the player can start, the battles asking for rescue, those joined, those being fought and
// those whose rewards wait. The server decides which battles a tab holds; this screen orders, filters and lists them.
//
// The screen itself opens, changes tabs, starts a battle and leads to its party. It holds three parts, each handed the
// rows of the shown tab (raid_top_rows.h) and the views it fills: the filter (raid_top_filter.h), the lists
// (raid_top_lists.h) and the popups that a row opens (raid_top_row_popups.h). Its layout, in
// raid_top_screen_layouts.cpp, hands each view the calls that its buttons make, of the screen or of a part.
#pragma once

#include <string>
#include <vector>

#include "outgame/raid/raid_top_filter.h"
#include "outgame/raid/raid_top_lists.h"
#include "outgame/raid/raid_top_popup_go_to_battle.h"
#include "outgame/raid/raid_top_row_popups.h"
#include "outgame/raid/raid_top_rows.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class RaidTopListView;
class RaidTopPopupBossInfo;
class RaidTopPopupFilter;
class RaidTopView;
class TutorialController;
class UseItemPopupView;
struct RaidTopDataRes;
struct RaidUserChallengeDataListRes;

class RaidTopController : public BaseController {
 public:
  using ClassRaidData = RaidTopListPrefab::ClassRaidData;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void ChangeTab(RaidConst::RaidTabType selectTabType, bool reload);
  void ChangeTab(int iNo, bool reload);
  void OnClickShopButton();
  void OnClickPlayInfo(const ClassRaidData& row);

  // Row actions.
  void OnClickListBattle(const ClassRaidData& row);
  bool CheckValidation(const ClassRaidData& row);
  void GoToNextScene(const RaidTopPopupGoToBattle::ClassData& data);
  void OnClickListDeck(const ClassRaidData& row);

 private:
  Routine Open();
  Routine LoadTab(bool isFirst);
  Routine GetRaidUserChallengeDataList();
  Routine GetRaidTopData(int tabType);
  void OnRequestFailed(const Errors& errors);
  void MoveToParty(const Shared<RaidPartyTransitionData>& data);

  Ref<RaidTopView> raidTopView;
  Ref<RaidTopListView> raidTopListView;
  Ref<RaidTopPopupFilter> popupFilter;
  Ref<TutorialController> tutorial;
  Ref<RaidTopPopupBossInfo> popupBossInfo;
  Ref<RaidTopPopupRewardList> popupRewardList;
  Ref<RaidTopPopupGetReward> popupGetReward;
  Ref<UseItemPopupView> popupUseItem;
  Ref<RaidTopPopupGoToBattle> popupGoToBattle;

  RaidTopRows rows;
  bool isOpenFirst = true;
  Shared<RaidTopTransitionData> Parameter;
  SharedList<RaidUserChallengeDataRecord> raidUserChallengeDataList;
  SharedList<RaidBattleDataRecord> raidBattleDataRecordList;

  RaidTopFilter filter{rows, raidTopView, raidTopListView, popupFilter};
  RaidTopLists lists{rows, filter, raidTopView};
  RaidTopRowPopups rowPopups{*this, rows, filter, {raidTopView, popupBossInfo, popupRewardList, popupGetReward}};
};

}  // namespace Lumo
