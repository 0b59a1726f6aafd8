/*
 * Runs the stage list of one story chapter, from presenting what the last stage brought to
 * starting the next one. Initialize starts a single routine whose steps wait for one another:
 * rewards and missions, the list itself, the opening animation, the tutorial and at last the newly
 * opened stages. The view reports scrolling and taps through callbacks that are set before the
 * list is filled. Choosing a stage either replays it in recall or asks the server to start it,
 * after which the scenario scene takes over.
 */
#include "outgame/story/story_scene_list_controller.h"

#include "api/endpoints/quest_api.h"
#include "base/seq.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/quest/quest_query.h"
#include "data/save/temp_data_manager.h"
#include "engine/routine/wait_marks.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/quest/parts/quest_popups.h"
#include "outgame/quest/quest_logic.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/quest/stage_list_steps.h"
#include "outgame/scenario/tessel_controller.h"
#include "outgame/story/story_scene_logic.h"
#include "outgame/story/story_scene_view.h"
#include "outgame/story/story_select_controller.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/coroutine_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/common_controller.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

void StorySceneListController::Initialize(const Shared<BaseInitialData>& data) {
  // The release popup enters this screen again in place, while the first set-up still waits for it.
  setUp.Stop();
  parameter = data.As<QuestSceneTransitionData>();
  if (!parameter) return SceneLoader::Instance()->StartChangeScene(SceneName::Top, MakeShared<BaseInitialData>());
  if (parameter->InitParamType == SceneName::QuestSceneList) RebuildHistory();
  // The handle is kept so that the next Initialize can stop this run.
  setUp = StartRoutine(Setup());
}

// Back leads through the story's lists, not to the battles that the player came from.
void StorySceneListController::RebuildHistory() const {
  // This same parameter goes into the history below. With the mark left in, coming back with it
  // would rebuild the history once more.
  parameter->InitParamType.clear();
  const auto chapters = MakeShared<QuestChapterTransitionData>();
  chapters->QuestType = parameter->QuestType;
  // Makes the chapter list centre on this chapter instead of the one it remembers.
  chapters->QuestMstId = parameter->QuestMstId;
  const Ref<SceneLoader> loader = SceneLoader::Instance();
  loader->ClearStackScene();
  loader->AddBackScene(SceneName::Home, SceneName::StoryTop, MakeShared<QuestSelectTransitionData>());
  loader->AddBackScene(SceneName::StoryTop, SceneName::StoryChapterList, chapters);
  loader->AddBackScene(SceneName::StoryChapterList, SceneName::StorySceneList, parameter);
}

Routine StorySceneListController::Setup() {
  co_await StageListSteps::ViewFirstRewardIfNeeded(parameter);
  co_await StageListSteps::ViewAchievedMissions(parameter);
  SetupParameter();
  // The loader takes no request until it has finished bringing this screen up.
  co_await Until(
      [] { return !SceneLoader::Instance()->IsLoadingScene && Scenes::IsLoaded(SceneLoader::kHeaderScene); });

  const StorySceneLogic logic(parameter->QuestMstId);
  QuestScreen::SetHeader(logic.QuestMst->name,
                         Localize(parameter->IsRemine ? "回想するストーリーを選択してください。"
                                                      : "プレイするストーリーを選択してください。"));
  // Without progress data nothing counts as newly opened, so no row gets the unlock animation.
  const auto opened =
      parameter->QuestProgress ? parameter->QuestProgress->NewOpenList : SharedList<QuestProgressDataRecord>();
  const auto rows = parameter->IsRemine ? logic.GetQuestListByRemain() : logic.GetQuestSceneList(opened);
  if (rows.empty()) co_return StorySelectController::ReturnHere();
  sceneView->MakeList(rows);
  // Needs the finished rows, as the target is a position among them.
  SetCenterTarget(rows);
  co_await QuestScreen::LoadQueuedImages();

  StageListSteps::StartReviewPopupIfNeeded(reviewPopup);
  CommonController::Instance()->ShowResumeCurrentView();
  // Must be set before the animation starts. The wait below ends when the flag is false, so
  // without it the wait would be over at once.
  sceneView->IsPlayingOpenAnimation = true;
  SceneOpenAnim();
  QuestScreen::SetSpinner(false);
  QuestScreen::SetFilter(true);
  co_await WaitMarks::Hold("a list's opening", Guard([this] { return !sceneView->IsPlayingOpenAnimation; }));
  QuestScreen::SetFilter(false);
  FilterManager::Instance()->OffCanvasFilterDelayEndFrame();
  // The tutorial has to end before the newly opened stages are presented, so that the two do not
  // overlap.
  if (tutorial->PlayIfDue()) co_await While([this] { return tutorial->IsPlayingTutorial; });
  co_await StageListSteps::ViewNewOpenQuests(parameter, releaseQuestPopup);
}

// Publishes the choice to the shared temporary data and connects the view. The temporary data gets
// the quest type as it came in; only then is the parameter's type replaced by the one derived from
// the chapter, which the music and the battle button go by.
void StorySceneListController::SetupParameter() {
  QuestScreen::SetSpinner(true);
  const Ref<TempDataManager> temp = TempDataManager::Instance();
  temp->QuestIsRemineMode = parameter->IsRemine;
  temp->SelectQuestMstId = parameter->QuestMstId;
  temp->SelectQuestType = parameter->QuestType;
  parameter->QuestType = QuestCommonConst::ListedQuestType(QuestQuery::Chapter(parameter->QuestMstId)->questType);
  BgmCallLogic::PlayQuestSceneBgm(parameter->QuestType);
  if (!parameter->IsRemine) sceneView->SetUICampaignInfo(QuestCampaignLogic::GetOpenCampaigns(parameter->QuestMstId));
  // Remembers the stage last reported by the scroll, which is the one the conditions popup asks
  // about.
  sceneView->onFinishScroll = Guard([this](const QuestSceneEntry& entry) { selectedSceneMstId = entry.iQuestId; });
  sceneView->onClickJudgement = Method(this, &StorySceneListController::OnClickJudgement);
  sceneView->onClickBattle = Method(this, &StorySceneListController::OnClickBattle);
  sceneView->onClickConditions = Method(this, &StorySceneListController::OnClickAttackConditions);
}

// An id passed in wins over the saved one. With rows 101, 102 and 103, no id passed in and 102
// saved, the target is index 1. An id that is not among the rows is raised to 0, the first row.
void StorySceneListController::SetCenterTarget(const SharedList<QuestSceneEntry>& rows) const {
  const auto& lsd = PlayerMng::Instance()->QuestSceneSelectOptionLsd.Value;
  const int chosen = parameter->SelectQuestSceneMstId;
  const int target = chosen >= 1 ? chosen : lsd->GetSceneMstId(parameter->QuestMstId, parameter->IsRemine);
  sceneView->SetUICenterTarget(
      std::max(0, seq::FindIndex(rows, [&](const auto& row) { return row->iQuestId == target; })));
}

void StorySceneListController::OnClickJudgement(const QuestSceneEntry& entry) {
  // If the choice is refused, nothing is started.
  if (!StageListSteps::Choose(*this, *parameter, entry)) return;
  parameter->IsRemine ? StageListSteps::SceneChangeRemain(*this, *parameter, entry.iQuestId)
                      : StartTalkOnlyQuest(entry.iQuestId);
}

// Plays the talk of the stage's first part. Without that part, or without a talk name in it, the
// error is logged and no request goes out.
void StorySceneListController::StartTalkOnlyQuest(int questSceneMstId) {
  constexpr int kPartNum = 1;
  const auto part = QuestQuery::Part(questSceneMstId, kPartNum);
  if (!part || part->beforeTalkName.empty())
    return Debug::LogError(
        Format("[Mstエラー]SceneMstId[{0}],PartNum{1}はバトルも会話もBATも存在しません。", questSceneMstId, kPartNum));
  const auto onAnswer = Guard([this, part](const Shared<StartTalkOnlyQuestRes>& res) {
    // Comes before the success test, so that a refused start also frees the screen. A failed
    // request goes straight to the same Release.
    QuestScreen::Release();
    if (!res->isSuccess) return;
    const auto next = QuestTransitionLogic::CreateSceneTransitionData(part->questSceneMstId, res);
    // StartAdv is static and the closure holds only the part and the next scene's data, so it
    // needs nothing from this controller.
    SceneCloseAnim(Unowned([part, next] { StartAdv(part->beforeTalkName, next); }));
  });
  // Set before the request goes out. The other way round, an early answer could release the screen
  // first and leave it busy.
  QuestScreen::SetBusy(true);
  QuestApi::StartTalkOnlyQuest(onAnswer, &QuestScreen::Release, questSceneMstId, kPartNum);
}

// Clears the stage's new mark and saves that before the scene changes, so the list built on return
// no longer shows it. The way back is a static function, since it must work without this object.
void StorySceneListController::StartAdv(const std::string& talkName, const Shared<QuestSceneTransitionData>& next) {
  auto& badges = PlayerMng::Instance()->QuestNewGetDataLsd;
  badges.Value->SetSceneData(next->SelectQuestSceneMstId, false);
  badges.Save();
  SceneLoader::Instance()->StartChangeScene(
      SceneName::Adv,
      MakeShared<TesselController::iParam>(talkName, SceneName::StorySceneList, next, &OnBackFromAdv, false));
}

void StorySceneListController::OnBackFromAdv(const std::string& sceneName, const Shared<BaseInitialData>& record) {
  const auto played = record.As<QuestSceneTransitionData>();
  // Runs on the coroutine manager, which does not belong to this screen. If the record is of
  // another type, an empty routine takes the reward's place and the scene change still follows.
  CoroutineManager::Instance()->InvokeCoroutine(
      played ? StageListSteps::ViewFirstRewardIfNeeded(played) : Routine(),
      Unowned([sceneName, record] { SceneLoader::Instance()->StartChangeScene(sceneName, record); }));
}

void StorySceneListController::OnClickBattle() {
  const auto battle = QuestLogic::GetMutualTransitionData(
      parameter->QuestMstId, QuestCommonConst::StoryToBattleQuestType(parameter->QuestType), 1);
  // Without a matching battle the tap does nothing.
  if (!battle) return;
  battle->InitData->InitParamType = SceneName::StorySceneList;
  QuestScreen::Leave(*this, battle->SceneName, battle->InitData);
}

void StorySceneListController::OnClickAttackConditions() {
  objPopupAttackConditions->SetUI({PartyLogic::GetAttackConditions(selectedSceneMstId)});
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupAttackConditions->Object());
}

void StorySceneListController::TutorialStepGoHome() {
  SceneCloseAnim([] { SceneLoader::Instance()->StartChangeScene(SceneName::Home, MakeShared<BaseInitialData>()); });
}

}  // namespace Lumo
