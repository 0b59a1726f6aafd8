// The scene "StorySceneList": the stages of one story chapter. It first presents what the last one brought.
#pragma once

#include "screen/scene/base_controller.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

class PopupAttackConditionsView;
class QuestReleaseController;
class ReviewPopupPrefab;
class StorySceneView;
class TutorialController;
struct QuestSceneEntry;

class StorySceneListController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void OnClickAttackConditions();
  void TutorialStepGoHome();
  // Runs in the scenario's scene, when this screen is gone.
  static void OnBackFromAdv(const std::string& sceneName, const Shared<BaseInitialData>& record);

 private:
  Routine Setup();
  void RebuildHistory() const;
  void SetupParameter();
  void SetCenterTarget(const SharedList<QuestSceneEntry>& rows) const;
  void OnClickJudgement(const QuestSceneEntry& entry);
  void StartTalkOnlyQuest(int questSceneMstId);
  static void StartAdv(const std::string& talkName, const Shared<QuestSceneTransitionData>& next);
  void OnClickBattle();

  Shared<QuestSceneTransitionData> parameter;
  Ref<StorySceneView> sceneView;
  Ref<PopupAttackConditionsView> objPopupAttackConditions;
  Ref<ReviewPopupPrefab> reviewPopup;
  Ref<QuestReleaseController> releaseQuestPopup;
  Ref<TutorialController> tutorial;
  RoutineHandle setUp;
  int selectedSceneMstId = 0;
};

}  // namespace Lumo
