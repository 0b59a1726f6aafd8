// The raid top: the stages the player can start, the battles asking for rescue, those joined, those being fought and
// those whose rewards wait. The server decides which battles a tab holds; this screen orders, filters and lists them.
#pragma once

#include <optional>
#include <vector>

#include "outgame/raid/raid_top_list_prefab.h"
#include "outgame/raid/raid_top_popup_go_to_battle.h"
#include "outgame/raid/raid_top_reward_popups.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

struct RaidBattleRewardRes;
struct RaidTopDataRes;
struct RaidUserChallengeDataListRes;
class RaidTopListView;
class RaidTopPopupBossInfo;
class RaidTopPopupFilter;
class RaidTopView;
class TutorialController;
class UseItemPopupView;

class RaidTopController : public BaseController {
 public:
  using ClassRaidData = RaidTopListPrefab::ClassRaidData;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void ChangeTab(RaidConst::RaidTabType selectTabType, bool reload);
  void ChangeTab(int iNo, bool reload);
  void ChangeFilter(int iNo);
  void OnClickFilter();
  void OnClickPopupFilterOk();
  void OnClickShopButton();
  void OnClickPlayInfo(const ClassRaidData& row);
  static std::string GetFilterName(const std::string& filterCategory, const std::string& attribute);
  static std::vector<CampaignRaidMasterEntity> MakeOpenCampaignTypeList(int raidMstId, DateTime targetTime);
  void RefreshDisplayedList(const SharedList<RaidBattleDataRecord>& records);
  // The mini loading indicator and the input filter, together.
  static void SetWaiting(bool isWaiting);

  // Row actions.
  void OnClickBossInfo(const ClassRaidData& row);
  void OnClickListBattle(const ClassRaidData& row);
  bool CheckValidation(const ClassRaidData& row);
  void GoToNextScene(const RaidTopPopupGoToBattle::ClassData& data);
  void OnClickListDeck(const ClassRaidData& row);
  void OnClickListRewardInfo(const ClassRaidData& row);
  void OnClickListGetReward(const ClassRaidData& row);
  void ViewRewardPopup(const RaidTopPopupGetReward::ClassData& data);
  void OnClickRewardPopupOk();

 private:
  Routine Open();
  Routine LoadTab(bool isFirst);
  Routine GetRaidUserChallengeDataList();
  Routine GetRaidTopData(int tabType);
  void MakeChallengeList(const SharedList<RaidUserChallengeDataRecord>& records);
  void MakeBattleList(const SharedList<RaidBattleDataRecord>& records);
  std::optional<ClassRaidData> MakeBattleRow(const RaidBattleDataRecord& record) const;
  void OnRequestFailed(const Errors& errors);
  static std::vector<std::string> FilterCategories();
  void MoveToParty(const Shared<RaidPartyTransitionData>& data);
  Routine ReceiveRaidBattleReward(int64_t raidBattleDataId);
  Routine GetRaidBattleDetailData(int64_t raidBattleDataId, std::string bossName);
  void OnRewardReceived(const Shared<RaidBattleRewardRes>& res);

  Ref<RaidTopView> raidTopView;
  Ref<RaidTopListView> raidTopListView;
  Ref<UseItemPopupView> popupUseItem;
  Ref<RaidTopPopupGoToBattle> popupGoToBattle;
  Ref<RaidTopPopupFilter> popupFilter;
  Ref<RaidTopPopupBossInfo> popupBossInfo;
  Ref<RaidTopPopupRewardList> popupRewardList;
  Ref<RaidTopPopupGetReward> popupGetReward;
  Ref<TutorialController> tutorial;

  RaidConst::RaidTabType currentTabType = RaidConst::RaidTabType::QuestTab;
  bool isOpenFirst = true;
  Shared<RaidTopTransitionData> Parameter;
  SharedList<RaidUserChallengeDataRecord> raidUserChallengeDataList;
  SharedList<RaidBattleDataRecord> raidBattleDataRecordList;
  int raidRewardCount = 0;
  std::vector<ClassRaidData> raidBattleDataList;
  ClassRaidData receivingRow;
};

}  // namespace Lumo
