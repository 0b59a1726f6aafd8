/*
 * Takes the screen from the transition data it is given to a list the player can tap. Initialize
 * keeps that data and starts Initializing, which copies the ids and mode, creates sceneLogic,
 * fills the view and waits for the view's opening animations. SetupParameter must run before the
 * other set-up steps, because they read the ids, mode and logic it sets. A change of difficulty
 * goes through ReSetupSceneList, which repeats the list, image and mission steps but keeps the
 * parameters and the header.
 */
#include "outgame/quest/stage/quest_scene_list_controller.h"

#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/row_entities.h"
#include "data/master/item_repositories.h"
#include "data/player/item_repositories.h"
#include "data/save/temp_data_manager.h"
#include "engine/routine/wait_marks.h"
#include "outgame/quest/parts/quest_difficulty_selector.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/quest/quest_transition_logic.h"
#include "outgame/quest/stage/quest_release_controller.h"
#include "outgame/quest/stage/quest_scene_info_view.h"
#include "outgame/quest/stage_list_steps.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

using Kind = QuestTransitionData;

// The chapter is still unknown here, so both parts start hidden. SetupParameter later decides on
// the story button and SetupDifficultySelector on the selector.
void QuestSceneListController::BeforeInit() {
  BaseController::BeforeInit();
  sceneView->difficultySelector->SetActive(false);
  sceneView->SetActiveStoryButton(false);
}

void QuestSceneListController::Initialize(const Shared<BaseInitialData>& data) {
  // The release popup enters this screen again in place, while the first set-up still waits for it.
  setUp.Stop();

  parameter = data.As<QuestSceneTransitionData>();
  // Data that is absent or of another type leaves parameter null. Everything below reads it, so
  // the screen leaves for Top without starting the set-up routine.
  if (!parameter) return SceneLoader::Instance()->StartChangeScene(SceneName::Top, MakeShared<BaseInitialData>());
  if (parameter->InitParamType == SceneName::StorySceneList) {
    // Cleared before the call, so that the same data object does not change the back flow again if
    // the screen is entered with it a second time.
    parameter->InitParamType.clear();
    QuestTransitionLogic::ChangeBackTransitionFlowQuestChapter(parameter);
  }
  setUp = StartRoutine(Initializing());
}

Routine QuestSceneListController::Initializing() {
  const Ref<SceneLoader> loader = SceneLoader::Instance();
  co_await StageListSteps::ViewFirstRewardIfNeeded(parameter);
  co_await StageListSteps::ViewAchievedMissions(parameter);

  SetupParameter();
  // QuestType is set in SetupParameter, so the music cannot be chosen earlier.
  BgmCallLogic::PlayQuestSceneBgm(QuestType);
  // The loader takes no request until it has finished bringing this screen up.
  co_await Until([&] { return !loader->IsLoadingScene && SceneLoader::ContainsScene(SceneLoader::kHeaderScene); });
  // A limited chapter that has used up its clears goes back before the header or the list is
  // built. The check stands after the wait because it may itself make a request to the loader.
  if (sceneLogic->IsLimitQuestHasReached()) {
    loader->StartBackScene();
    co_return;
  }
  QuestScreen::SetHeader(sceneLogic->QuestMst->name, Localize(IsRemainMode ? "回想するストーリーを選択してください。"
                                                                           : "プレイするバトルを選択してください。"));
  SetupDifficultySelector();
  SetupSceneList();
  // With no stage to show, the screen leaves before the opening animation, whose end the rest of
  // this routine waits for.
  if (sceneDataList.empty()) {
    QuestScreen::ReturnToQuestTop(QuestType);
    co_return;
  }
  co_await QuestScreen::LoadQueuedImages();

  StageListSteps::StartReviewPopupIfNeeded(reviewPopup);
  sceneView->infoView->LoadImageLoader();
  // Must be raised before the animation starts: the wait below ends as soon as the flag is false.
  // The view lowers it in OnFinishedSceneOpen or, when unlocks are played, at the end of
  // PlayAnimation.
  sceneView->IsPlayingOpenAnimation = true;
  SceneOpenAnim();
  co_await SetupMissionStatus();
  // The spinner has been on since SetupParameter. From here only the filter stays up, until the
  // view's opening animations are over.
  QuestScreen::SetSpinner(false);
  QuestScreen::SetFilter(true);
  co_await WaitMarks::Hold("a list's opening", Guard([this] { return !sceneView->IsPlayingOpenAnimation; }));
  QuestScreen::SetFilter(false);
  // The view has already called TransitionToQuestChapter, so the tutorial and the popup for new
  // quests must not start on a screen that is closing.
  if (sceneView->IsTransitionToOpenChapter) co_return;

  if (tutorial->PlayIfDue()) co_await While([this] { return tutorial->IsPlayingTutorial; });
  co_await StageListSteps::ViewNewOpenQuests(parameter, releaseQuestPopup);
  QuestScreen::SetFilter(false);
}

void QuestSceneListController::SetupParameter() {
  QuestScreen::SetSpinner(true);
  QuestMstId = parameter->QuestMstId;
  QuestSceneMstId = parameter->SelectQuestSceneMstId;
  IsRemainMode = parameter->IsRemine;
  // A preselected stage decides the difficulty, so that the list built from it can contain that
  // stage. With SelectQuestSceneMstId 0 the difficulty comes from the parameter instead.
  const Difficulty difficulty = QuestSceneMstId > 0
                                    ? QuestCommonConst::ToDifficulty(QuestQuery::Stage(QuestSceneMstId)->difficulty)
                                    : parameter->Difficulty;
  sceneLogic = MakeShared<QuestSceneLogic>(QuestMstId, difficulty);
  // Special chapters share one type here, whatever type the logic reports. The temp data below
  // still receives the type exactly as it was passed in.
  QuestType = sceneLogic->QuestMst->IsSpQuest() ? Kind::TYPE_SPECIAL : sceneLogic->QuestType();
  EventSpecialEffectMstRecords = QuestQuery::DropBonuses(QuestMstId);

  const Ref<TempDataManager> temp = TempDataManager::Instance();
  temp->QuestIsRemineMode = IsRemainMode;
  temp->SelectQuestMstId = QuestMstId;
  temp->SelectQuestType = parameter->QuestType;

  sceneView->SetActiveSideObj(QuestType, IsRemainMode);
  sceneView->SetActiveStoryButton(QuestCommonConst::BattleToStoryQuestType(QuestType) > 0);
  SetupEventItems();
  // IsRemainMode ends here, so it neither looks up campaigns nor puts any into the view.
  if (IsRemainMode) return;
  CampaignList = QuestCampaignLogic::GetOpenCampaigns(QuestMstId);
  sceneView->SetUICampaignInfo(CampaignList, QuestType);
}

// The view is called even when the list stays empty, which removes the buttons of an earlier
// set-up. Items without a master row or not open are skipped, and an item the player has no stack
// of is shown with 0.
void QuestSceneListController::SetupEventItems() {
  std::vector<QuestEventItemPrefab::ClassEventItemInfo> items;
  if (QuestType == Kind::TYPE_EVENT && !IsRemainMode) {
    for (int id : EventItemMstIds()) {
      const auto item = ItemMstModelRepository::Instance()->GetByItemMstId(id);
      if (!item || !ItemMasterEntity(item).IsOpen()) continue;
      const auto stack = ItemDataModelRepository::Instance()->GetByItemMstId(id);
      items.push_back({id, stack ? stack->num : 0, CommonConst::GetThumbnailImagePath(id)});
    }
  }
  sceneView->SetEventItemInfo(items);
}

std::vector<int> QuestSceneListController::EventItemMstIds() const {
  std::vector<int> ids;
  if (sceneLogic->QuestMst->eventItemMstIds.empty()) return ids;
  for (const std::string& piece : str::Split(sceneLogic->QuestMst->eventItemMstIds, ",")) {
    const std::optional<int> id = str::TryParseInt(piece);
    // One bad piece discards the whole list, including the ids already read: "12,15" gives 12 and
    // 15, while "12,x" gives nothing.
    if (!id) {
      Debug::LogError("【QuestMst】eventItemMstIdsに不正データが設定されています。");
      return {};
    }
    ids.push_back(*id);
  }
  return ids;
}

void QuestSceneListController::SetupDifficultySelector() {
  const bool isShown = sceneView->difficultySelector->Show(
      QuestType, sceneLogic->difficulty,
      Guard([this](Difficulty level) { return sceneLogic->IsOpenDifficulty(level); }),
      Method(this, &QuestSceneListController::OnClickDifficulty));
  const auto& progress = parameter->QuestProgress;
  // The level is only handed over here. The view keeps it and plays its unlock after the stage
  // animations, and a selector that is not shown gets none.
  if (isShown && progress && progress->NewOpenDifficulty != Difficulty::Undefined)
    sceneView->SetNewOpenDifficulty(progress->NewOpenDifficulty);
}

void QuestSceneListController::SetupSceneList() {
  // Without progress data a default one stands in, so the list can be asked for in the same way
  // after a play and on a plain visit.
  const QuestProgressTransitionData progress =
      parameter->QuestProgress ? *parameter->QuestProgress : QuestProgressTransitionData();
  sceneDataList = IsRemainMode ? sceneLogic->GetQuestListByRemain()
                               : sceneLogic->GetQuestSceneList(progress.RecentPlayData, progress.NewOpenList);
  sceneView->MakeList(sceneDataList);
  SetCenterTarget();
}

void QuestSceneListController::SetCenterTarget() {
  // A stage given by the transition or kept by ReSetupSceneList comes first. Otherwise the stage
  // saved for this chapter and mode is used.
  const int target = QuestSceneMstId > 0 ? QuestSceneMstId
                                         : PlayerMng::Instance()->QuestSceneSelectOptionLsd.Value->GetSceneMstId(
                                               QuestMstId, IsRemainMode);
  // A target that is not in the list falls back to the first stage. With stages 31, 32 and 33,
  // target 33 gives index 2, while target 40 is not found and gives 0.
  sceneView->SetUICenterTarget(
      std::max(0, seq::FindIndex(sceneDataList, [&](const auto& entry) { return entry->iQuestId == target; })));
}

void QuestSceneListController::OnClickDifficulty(Difficulty tapped, bool isLock) {
  if (tapped == sceneLogic->difficulty) return;

  // A locked level changes nothing. The message names the level below the tapped one, as that is
  // the one to clear.
  if (isLock)
    return QuestScreen::Toast(
        Format("難易度 {0} を全てクリアすることで開放されます", QuestCommonConst::Downgrade(tapped)));
  sceneLogic->SetDifficulty(tapped);
  StartRoutine(ReSetupSceneList());
}

Routine QuestSceneListController::ReSetupSceneList() {
  QuestScreen::SetBusy(true);
  SetupSceneList();
  co_await QuestScreen::LoadQueuedImages();
  sceneView->infoView->LoadImageLoader();
  // Set after the list is built, so it serves the next rebuild: that one centres on the stage the
  // info panel showed last, if the new list has it.
  QuestSceneMstId = selectedSceneMstId;
  co_await SetupMissionStatus();
  QuestScreen::Release();
}

void QuestSceneListController::TransitionToQuestChapter() {
  const auto chapters = MakeShared<QuestChapterTransitionData>();
  chapters->QuestMstId = QuestMstId;
  chapters->QuestType = QuestType;
  // The progress moves to the chapter screen and is taken out of parameter, so IsNewOpenChapter is
  // false from here on. A caller that needs its answer must ask first.
  chapters->QuestProgress = std::exchange(parameter->QuestProgress, nullptr);
  // The callback holds only the chapter data and not this controller, so it does not rely on the
  // controller when the closing animation ends.
  SceneCloseAnim(
      Unowned([chapters] { SceneLoader::Instance()->StartChangeScene(SceneName::QuestChapterList, chapters); }));
}

}  // namespace Lumo
