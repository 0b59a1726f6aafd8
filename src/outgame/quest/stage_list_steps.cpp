/*
 * Presents the results of a play one after another, checks a tapped stage, remembers it, and
 * starts the replay of its scenarios. The presenting routines move their part out of the shared
 * transition record before they wait, then run a popup or animation through Present, which resumes
 * them when its callback fires. Choose decides whether a stage may be entered and stores the
 * choice in the save entry and in TempDataManager, where the following screens can read it.
 * SceneChangeRemain leaves the list for the scenario scene and passes along a fresh record for the
 * way back.
 */
#include "outgame/quest/stage_list_steps.h"

#include "api/endpoints/misc_api.h"
#include "api/server_time_utility.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/quest/quest_scene_master_entity.h"
#include "data/entity/reward/reward_name.h"
#include "data/player/user_repositories.h"
#include "data/save/temp_data_manager.h"
#include "outgame/quest/quest_scene_logic.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/quest/quest_transition_logic.h"
#include "outgame/quest/stage/quest_release_controller.h"
#include "outgame/scenario/tessel_controller.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"
#include "screen/popup/external_browser.h"
#include "screen/popup/popup_manager.h"
#include "screen/popup/review_popup_prefab.h"
#include "screen/scene/scene_loader.h"

namespace Lumo::StageListSteps {
namespace {

// This stage takes its scenario labels from a fixed list in SceneChangeRemain instead of the
// master data.
constexpr int kTutorialStage = 101000;

// Starts something that ends in a callback, and waits for that.
template <class F>
Routine Present(F start) {
  // Ties the callback to this coroutine's frame, since it writes to the local isOver and may come
  // after the routine has been dropped.
  const Lifetime here;
  bool isOver = false;
  QuestScreen::SetSpinner(false);
  start(Callback<>(here.Guard([&] { isOver = true; })));
  // The flag is polled, so a callback that fires inside start, before the wait begins, is noticed
  // as well.
  co_await Until([&] { return isOver; });
}

// An empty comment only shows a toast: nothing is sent, and the popup stays open for another try.
void SendComment(const Ref<ReviewPopupPrefab>& popup, const std::string& comment) {
  if (comment.empty()) return QuestScreen::Toast(Localize("ご意見をご記入ください。"));
  ReviewApi::SendMessage(comment, popup->Guard([popup] {
    QuestScreen::Toast(Localize("ご協力ありがとうございました。"));
    popup->ClosePopupReviewInfoComment();
    popup->ClosePopupReviewInfo();
  }));
}

}  // namespace

Routine ViewFirstRewardIfNeeded(Shared<QuestSceneTransitionData> record) {
  // The flag is the gate for both the reward and the songs. While it is false, neither of them is
  // taken out of the record.
  if (!std::exchange(record->isGetFirstClearReward, false)) co_return;
  const auto reward = std::exchange(record->firstClearRewardData, nullptr);
  const auto songs = std::exchange(record->rewardMusicMstIdList, {});
  if (reward) {
    // The type arrives as text. One that FindPresentType does not know is logged and ends the
    // routine, so the songs are not presented either.
    const std::optional<PresentType> type = FindPresentType(reward->strPresentType);
    if (!type) co_return Debug::LogError("未定義のPresentTypeです. \"" + reward->strPresentType + "\"");
    co_await Present([&](Callback<> done) {
      NewStuffGetController::PlayQuestFirstClearedAnimation(*type, reward->iObjectId, reward->iNum, done);
    });
  }
  // Runs after the reward's animation has called back, so the two never overlap.
  if (!songs.empty())
    co_await Present([&](Callback<> done) { NewStuffGetController::PlayNewMusicGetAnimation(songs, true, done); });
}

Routine ViewAchievedMissions(Shared<QuestSceneTransitionData> record) {
  const auto titles = std::exchange(record->achievementMissionTitleList, {});
  if (!titles.empty()) co_await Present([&](Callback<> done) { PopupManager::Instance()->OpenMission(titles, done); });
}

Routine ViewNewOpenQuests(Shared<QuestSceneTransitionData> record, Ref<QuestReleaseController> popup) {
  // Progress leaves the record even when it opened nothing new, in which case no popup appears.
  const auto progress = std::exchange(record->QuestProgress, nullptr);
  if (progress && progress->IsNewOpenQuest())
    co_await Present([&](Callback<> done) { popup->PlayRelease(progress, done); });
}

void StartReviewPopupIfNeeded(const Ref<ReviewPopupPrefab>& popup) {
  // This test comes before the flag is taken, so a request for a review stays pending until the
  // tutorial state changes.
  if (UserTutorialDataRepository::Instance()->GetUserTutorialData()->questClear3_20 == CommonConst::USER_TUTORIAL_OPEN)
    return;
  // Reading the flag also clears it, so one request opens the popup once.
  if (!std::exchange(TempDataManager::Instance()->shouldBeOpenReviewPopup, false)) return;
  // Both actions are assigned before the popup opens, so that its buttons have something to call.
  popup->actionTransmision = popup->Guard([popup](const std::string& comment) { SendComment(popup, comment); });
  popup->actionReview = popup->Guard([popup] {
    OpenExternalBrowser(CommonConst::STORE_URL_ANDROID);
    popup->ClosePopupReviewInfo();
  });
  popup->OpenPopupReviewInfo();
}

// The lock is tested before the date, so a locked stage whose period is over shows the guide to
// the previous quest and not the toast.
bool Choose(BaseController& screen, const QuestSceneTransitionData& record, const QuestSceneEntry& entry) {
  if (!entry.isOpen) {
    QuestGuidePopup(&screen).OpenPrevQuestGuidePopup(entry.iQuestId);
    return false;
  }
  // Stages in remain mode skip the date test. The comparison is strict: a tap at exactly dateClose
  // still goes through.
  if (!record.IsRemine && ServerTimeUtility::Now() > entry.dateClose) {
    QuestScreen::Toast(Localize("開催期間が終了しました。"));
    return false;
  }
  RememberStage(record, entry.iQuestId);
  TempDataManager::Instance()->SelectQuestSceneQuestMstId = entry.iQuestId;
  TempDataManager::Instance()->SelectQuestSceneIsRemain = record.IsRemine;
  if (record.IsStepTutorial) TutorialViewManager::Instance()->SetActive(false);
  return true;
}

void RememberStage(const QuestSceneTransitionData& record, int questSceneMstId) {
  // A reference, because SetSceneData has to change the entry that Save then writes.
  auto& lsd = PlayerMng::Instance()->QuestSceneSelectOptionLsd;
  lsd.Value->SetSceneData(record.QuestMstId, questSceneMstId, record.IsRemine);
  lsd.Save();
}

void SceneChangeRemain(BaseController& screen, const QuestSceneTransitionData& record, int questSceneMstId) {
  // These labels are kept for kTutorialStage alone. For other stages the line below replaces them
  // with the stage's own list.
  std::deque<std::string> labels = {"tutorial01", "tutorial02", "tutorial03"};
  if (questSceneMstId != kTutorialStage)
    labels = QuestSceneMasterEntity(QuestQuery::Stage(questSceneMstId)).GetAllScenarioList();
  // Without a label there is nothing to play, so the screen stays open and only a log entry is
  // made.
  if (labels.empty()) return Debug::LogError(Format("MstId[{0}]はシナリオが存在しない回想です。", questSceneMstId));
  // Only the three fields that identify the list are copied, so rewards and progress from the last
  // play do not travel with it.
  const auto next = MakeShared<QuestSceneTransitionData>();
  next->QuestType = record.QuestType;
  next->QuestMstId = record.QuestMstId;
  next->IsRemine = record.IsRemine;
  // The active scene's name is captured now, while this list is still the active scene, and
  // becomes the scene to return to. The callback holds its own copies and does not use the screen.
  screen.SceneCloseAnim(Unowned([labels, next, list = Scenes::ActiveName()] {
    SceneLoader::Instance()->StartChangeScene(SceneName::Adv,
                                              MakeShared<TesselController::iParam>(labels, list, next, nullptr, true));
  }));
}

}  // namespace Lumo::StageListSteps
