// The scene "QuestSceneList": the stages of one chapter at one difficulty. It first presents what the last play
// brought. Its taps and buttons are in quest_scene_list_actions.cpp, its info panel in quest_scene_list_info.cpp.
#pragma once

#include "data/player/records/mission_records.h"
#include "outgame/quest/stage/quest_scene_view.h"
#include "screen/scene/base_controller.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

class OverMaxCardPopupView;
class PopupAttackConditionsView;
class QuestReleaseController;
class QuestScenePopupFilter;
class ReviewPopupPrefab;
class TutorialController;
class UseItemPopupView;

class QuestSceneListController : public BaseController {
 public:
  using Item = Ref<QuestSceneListPrefab>;

  Ref<QuestSceneView> sceneView;
  int QuestType = 0;  // 4 for every special kind
  int QuestMstId = 0;

  ui::Node Layout();
  void BeforeInit() override;
  void Initialize(const Shared<BaseInitialData>& data) override;
  void SetupSceneList();

  // For the view.
  void OnFinishScroll(const Item& item);
  bool IsNewOpenChapter() const { return parameter->QuestProgress && parameter->QuestProgress->IsNewOpenChapter(); }
  void TransitionToQuestChapter();
  void OnClickJudgement(const Item& item);
  void OnClickMissionRecieve(const Item& item);
  void OnClickSideMission();
  void OnClickEventMission();
  void OnClickEventInfo();
  void OnClickInstruction();
  void OnClickHexaPlayInfo();
  void OnClickFilter();
  void OnClickEventItem(const QuestEventItemPrefab::ClassEventItemInfo& eventItemInfo);
  void OnClickAttackConditions();
  void OnClickStory();

  void TutorialStepGoHome();
  // Plays the opening movie of the original quests, fetching it first if need be.
  void moiveDisplayLogic();

 private:
  using Difficulty = QuestCommonConst::Difficulty;

  Routine Initializing();
  void SetupParameter();
  void SetupEventItems();
  // Empty, and logged, when the chapter's list is malformed.
  std::vector<int> EventItemMstIds() const;
  void SetupDifficultySelector();
  void SetCenterTarget();
  void OnClickDifficulty(Difficulty tapped, bool isLock);
  Routine ReSetupSceneList();

  Routine SetupMissionStatus();
  void ShowMissionStatus(const Shared<UserMissionDataRecord>& record);
  std::vector<QuestDropItem> GetDistinctDropItemIds(int questSceneMstId, int partNum) const;
  bool IsDropRateCampaign(const QuestDropItem& drop) const;

  bool CheckValidation(const Item& item);
  void TransitionQuestFriend(const QuestSceneEntry& entry);
  void goToQuestFriend(const Shared<QuestFriendTransitionData>& data);
  void StartTalkOnlyQuest(int questSceneMstId, int partNum);

  Ref<QuestScenePopupFilter> popupFilter;
  Ref<UseItemPopupView> popupUseItem;
  Ref<OverMaxCardPopupView> popupCardMax;
  Ref<PopupAttackConditionsView> objPopupAttackConditions;
  Ref<ReviewPopupPrefab> reviewPopup;
  Ref<QuestReleaseController> releaseQuestPopup;
  Ref<TutorialController> tutorial;

  Shared<QuestSceneTransitionData> parameter;
  RoutineHandle setUp;
  Shared<QuestSceneLogic> sceneLogic;
  SharedList<QuestSceneEntry> sceneDataList;
  std::vector<QuestCampaignData> CampaignList;
  SharedList<EventSpecialEffectMstRecord> EventSpecialEffectMstRecords;
  SharedList<UserMissionDataRecord> missionDataRecords;
  int QuestSceneMstId = 0;     // to centre on
  int selectedSceneMstId = 0;  // in the info panel
  bool IsRemainMode = false;
};

}  // namespace Lumo
