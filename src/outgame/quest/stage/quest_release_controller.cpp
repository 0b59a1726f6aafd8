/*
 * Shows a popup of newly opened stages whose chapter is of another kind than the one just played.
 * PlayRelease filters the stages and builds one list item for each that remains, then Setup brings
 * the view in behind a filter. A tap on an item or on the close button ends in OnClose, which
 * plays the closing animation before the next step runs. The stay callback runs when nothing is
 * listed or when the popup is closed, but not when the player goes on to a listed stage.
 */
#include "outgame/quest/stage/quest_release_controller.h"

#include "base/format.h"
#include "core/constants/ui_messages.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/quest/quest_scene_master_entity.h"
#include "data/entity/show_chara_data_entity.h"
#include "engine/animation/tweener.h"
#include "engine/render/graphic.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/quest/quest_transition_logic.h"
#include "outgame/quest/stage/quest_scene_list_prefab.h"
#include "outgame/story/story_scene_view.h"
#include "screen/background/load_ahead.h"
#include "screen/background/show_character_view.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/common_controller.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

namespace {

constexpr SceneCode kHost = SceneCode::QuestOpen;

}  // namespace

// With IsAutoShow off the character is prepared but kept back, so that OpenAnimation can bring it
// in together with the tweens.
Routine QuestReleaseView::SetupCharacter() {
  co_await characterView->SetupView(ShowCharaDataEntity::CreateEntity(kHost), {.IsAutoShow = false});
}

void QuestReleaseView::SetInteractable(bool isInteractable) { interactableGroup->interactable = isInteractable; }

// Each tween is reset first, because CloseAnimation plays the same tweens in reverse and a second
// opening must start from the beginning.
void QuestReleaseView::OpenAnimation() {
  characterView->ShowCharacter();
  for (const auto& tween : tweenAnimations) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

// The callback waits for the longest tween: durations of 0.2 and 0.5 give a wait of 0.5. The time
// the character takes to hide is not counted.
void QuestReleaseView::CloseAnimation(Callback<> callback) {
  characterView->HideCharacter();
  float longest = 0;
  for (const auto& tween : tweenAnimations) {
    tween->PlayReverse();
    longest = std::max(longest, tween->duration);
  }
  CallAfter(longest, std::move(callback));
}

void QuestReleaseController::LoadCharacterAhead() { LoadAhead::Characters(kHost); }

// Without a recent play playedKind is 0, so the comparison below drops no chapter of a non-zero
// kind.
void QuestReleaseController::PlayRelease(const Shared<QuestProgressTransitionData>& transitionData,
                                         Callback<> onClosedStayScene) {
  onStay = std::move(onClosedStayScene);
  const auto played = transitionData->RecentPlayData;
  const int playedKind =
      played ? QuestQuery::Chapter(QuestQuery::Stage(played->questSceneMstId)->questMstId)->questType : 0;
  // Old items must be gone within this call, since ChildCount below decides whether there is
  // anything to announce and leftovers would be counted.
  for (const auto& child : view->listContentParent->Children()) child->DestroyNow();
  for (const auto& progress : transitionData->NewOpenList) {
    const auto stage = QuestQuery::Stage(progress->questSceneMstId);
    const auto chapter = QuestQuery::Chapter(stage->questMstId);
    // Three things drop a stage: it is already cleared, its chapter is of the kind just played, or
    // its master data says it is not open now.
    if (progress->IsCleared() || chapter->questType == playedKind || !QuestSceneMasterEntity(stage).IsOpen()) continue;
    if (QuestCommonConst::IsStoryQuestType(chapter->questType)) {
      InstantiateStoryListPrefab(*stage, chapter->name);
    } else {
      InstantiateBattleListPrefab(*stage, chapter->name);
    }
  }
  // Nothing passed the filter, so the view is never activated and the caller goes on at once.
  if (view->listContentParent->ChildCount() == 0) return onStay();
  StartRoutine(Setup());
}

namespace {

// Builds the entry an item displays straight from the master record. Being new and open is set
// here rather than looked up, as PlayRelease passes in only stages that have just opened.
template <class Prefab>
Ref<Prefab> NewItem(const Ref<SceneObject>& parent, const QuestSceneMstRecord& stage, const std::string& chapterName) {
  const auto entry = MakeShared<typename Prefab::ClassSceneList>();
  entry->iQuestId = stage.questSceneMstId;
  entry->isNew = entry->isOpen = true;
  entry->strName = stage.name;
  entry->strChapterName = chapterName;
  entry->strSceneDetailPath = CommonConst::GetThumbnailQuestSceneDetailImagePath(stage.imageDetailName);
  const auto item = Instantiate<Prefab>(ui::View<Prefab>(), parent);
  item->SetUI(entry);
  return item;
}

}  // namespace

// The handler copies the stage id because stage is a reference that need not outlive this call,
// while the click comes later.
void QuestReleaseController::InstantiateStoryListPrefab(const QuestSceneMstRecord& stage,
                                                        const std::string& questChapterName) {
  NewItem<StorySceneListPrefab>(view->listContentParent, stage, questChapterName)
      ->OnClicked.Add(Guard([this, id = stage.questSceneMstId] { OnClickedStoryQuest(id); }));
}

void QuestReleaseController::InstantiateBattleListPrefab(const QuestSceneMstRecord& stage,
                                                         const std::string& questChapterName) {
  NewItem<QuestSceneListPrefab>(view->listContentParent, stage, questChapterName)
      ->OnClicked.Add(Guard([this, id = stage.questSceneMstId] { OnClickedBattleQuest(id); }));
}

// Order matters: the filter goes up and input goes off before the view becomes active, so nothing
// can be tapped while the character loads. The filter is lifted once the animation has started,
// and the items accept taps waitInteractable (0.5) seconds later.
Routine QuestReleaseController::Setup() {
  QuestScreen::SetFilter(true);
  CommonController::Instance()->HideCurrentView(BgViewType::Character);
  view->SetInteractable(false);
  view->SetActive(true);
  co_await view->SetupCharacter();
  view->OpenAnimation();
  QuestScreen::SetFilter(false);
  co_await Seconds(waitInteractable);
  view->SetInteractable(true);
}

// InitParamType carries the name of the other list scene, not of the destination;
// OnClickedBattleQuest does the mirror image.
void QuestReleaseController::OnClickedStoryQuest(int questSceneMstId) {
  const auto data = QuestTransitionLogic::CreateSceneTransitionData(questSceneMstId);
  data->InitParamType = SceneName::QuestSceneList;
  TransitionScene(SceneName::StorySceneList, data);
}

void QuestReleaseController::OnClickedBattleQuest(int questSceneMstId) {
  const auto data = QuestTransitionLogic::CreateSceneTransitionData(questSceneMstId);
  const QuestSceneLogic logic(data->QuestMstId, QuestCommonConst::Difficulty::Normal);
  // The clear limit is checked before anything closes, so a refused tap shows a toast and leaves
  // the popup open for another choice.
  if (logic.IsLimitQuestHasReached()) {
    return QuestScreen::Toast(Format(QuestUIMessage::QUEST_UPPER_LIMIT_CANT_CHALLENGE_ALERT_MESSAGE,
                                     logic.QuestMst->name, logic.QuestMst->limitClearCount));
  }
  // This mark makes the stage list lead back to its own chapters.
  data->InitParamType = SceneName::StorySceneList;
  TransitionScene(SceneName::QuestSceneList, data);
}

// If the target scene is already the current one, its controller is initialized again with the new
// data instead of the scene being added a second time. Otherwise the scene is added after the
// closing animation, from a closure that holds copies of the name and data and no pointer to this
// controller.
void QuestReleaseController::TransitionScene(const std::string& sceneName,
                                             const Shared<QuestSceneTransitionData>& transitionData) {
  if (SceneLoader::Instance()->GetCurrentSceneName() == sceneName) {
    SceneLoader::FindController(sceneName)->Initialize(transitionData);
    OnClose(nullptr);
  } else {
    OnClose(
        Unowned([sceneName, transitionData] { SceneLoader::Instance()->StartAddScene(sceneName, transitionData); }));
  }
}

// Brings back the view that Setup hid through CommonController, then reports that the player
// stays.
void QuestReleaseController::OnClickedClose() {
  OnClose(Guard([this] {
    CommonController::Instance()->ShowResumeCurrentView();
    onStay();
  }));
}

// Input goes off first so that a second tap cannot start another transition during the animation.
// The view is deactivated before the continuation runs.
void QuestReleaseController::OnClose(Callback<> onCloseAnimationFinished) {
  view->SetInteractable(false);
  view->CloseAnimation(Guard([this, onCloseAnimationFinished] {
    view->SetActive(false);
    onCloseAnimationFinished();
  }));
}

}  // namespace Lumo
