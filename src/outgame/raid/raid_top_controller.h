// The raid top: the stages the player can start, the battles asking for rescue, those joined, those being fought and
// those whose rewards wait. The server decides which battles a tab holds; this screen orders, filters and lists them.
//
// The screen's own part: opening, the tabs, a battle's start and the way to its party; it is built on the screen's
// other jobs, each a class of its own, from the bottom: the filter (raid_top_filter.h), the lists (raid_top_lists.h)
// and the popups that a row opens (raid_top_row_popups.h). Its layout is in raid_top_screen_layouts.cpp.
#pragma once

#include "outgame/raid/raid_top_popup_go_to_battle.h"
#include "outgame/raid/raid_top_row_popups.h"

namespace Lumo {

struct RaidTopDataRes;
struct RaidUserChallengeDataListRes;
class UseItemPopupView;

class RaidTopController : public RaidTopRowPopups {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void ChangeTab(RaidConst::RaidTabType selectTabType, bool reload);
  void ChangeTab(int iNo, bool reload);
  void OnClickShopButton();
  void OnClickPlayInfo(const ClassRaidData& row);
  // The mini loading indicator and the input filter, together.
  static void SetWaiting(bool isWaiting);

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

  Ref<UseItemPopupView> popupUseItem;
  Ref<RaidTopPopupGoToBattle> popupGoToBattle;

  bool isOpenFirst = true;
  Shared<RaidTopTransitionData> Parameter;
  SharedList<RaidUserChallengeDataRecord> raidUserChallengeDataList;
  SharedList<RaidBattleDataRecord> raidBattleDataRecordList;
};

}  // namespace Lumo
