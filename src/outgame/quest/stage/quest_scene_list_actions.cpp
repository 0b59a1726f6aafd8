// What the taps of the stage list lead to.
#include "api/endpoints/mission_api.h"
#include "api/endpoints/quest_api.h"
#include "api/retry_manager.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/quest/quest_progress_data_entity.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/quest/quest_scene_master_entity.h"
#include "data/master/quest_part_repositories.h"
#include "data/player/recover_time_calc.h"
#include "data/player/user_repositories.h"
#include "outgame/mission/mission_transition_data.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/quest/parts/quest_popups.h"
#include "outgame/quest/quest_logic.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/quest/stage/quest_scene_list_controller.h"
#include "outgame/quest/stage/quest_scene_popup_filter.h"
#include "outgame/quest/stage_list_steps.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "resource/download/loading_contents_queue.h"
#include "resource/movie/movie_controller.h"
#include "resource/resource_util.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/shop_transition_data.h"

namespace Lumo {

namespace {

using Kind = QuestTransitionData;

void OpenPopup(const Component& content, const std::string& title = "") {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, content.Object(), title);
}

// Title and body are still unlocalized here; TransitionQuestFriend passes both through Localize.
struct Notice {
  std::string title, body;
};

// Training and event quests have their own wording, and the event text also receives the AP name
// and cost. Another kind is logged and gives an empty notice.
Notice FixedDeckNotice(int questType, int ap) {
  using Text = TransitionQuestPopupMessage;
  if (questType == Kind::TYPE_TRAINING) return {Text::TRAINING_TITLE, Text::TRAINING_CONTENT};
  if (questType == Kind::TYPE_EVENT) return {Text::EVENT_TITLE, Format(Text::EVENT_CONTENT, CommonConst::AP_NAME, ap)};
  Debug::LogError("Unexpected value. QuestType : " + ToText(questType));
  return {};
}

}  // namespace

// Decides what a tap on the challenge button starts. After Choose agrees, remain mode comes first,
// then a stage with fewer than one wave goes to its talk, and a battle has to pass
// CheckValidation. The talk branch therefore skips the AP and card checks made here.
void QuestSceneListController::OnClickJudgement(const Item& item) {
  if (!item) return;
  const QuestSceneEntry& entry = *item->GetData();
  if (!StageListSteps::Choose(*this, *parameter, entry)) return;
  if (IsRemainMode) {
    StageListSteps::SceneChangeRemain(*this, *parameter, entry.iQuestId);
  } else if (entry.iWave < 1) {
    StartTalkOnlyQuest(entry.iQuestId, entry.NextPartNum());
  } else if (CheckValidation(item)) {
    TransitionQuestFriend(entry);
  }
}

// Returns true if the player has the AP and room for cards. The AP check comes first, so a player
// short of both deals with AP before seeing the card popup.
bool QuestSceneListController::CheckValidation(const Item& item) {
  // The callback handed over starts the tap from the beginning, so a retry goes through every
  // check again rather than jumping to the battle.
  if (!popupUseItem->CheckAp(item->GetData()->iAp, Guard([this, item] { OnClickJudgement(item); }))) return false;
  if (!CardLogic::IsOverPossessionCardNum()) return true;
  popupCardMax->Initialize();
  OpenPopup(*popupCardMax);
  return false;
}

// Collects what the friend selection needs about the next part of the stage. A part with
// isFixedDeck 1 first asks through a popup, and the transition then waits in that popup's
// callback; other parts go straight on.
void QuestSceneListController::TransitionQuestFriend(const QuestSceneEntry& entry) {
  const auto data = MakeShared<QuestFriendTransitionData>();
  data->QuestType = QuestType;
  data->QuestMstId = QuestMstId;
  data->QuestSceneMstId = entry.iQuestId;
  data->QuestPartNum = entry.NextPartNum();
  data->IsQuestClear = entry.isClear;
  data->QuestMissions = entry.questMissions;

  const auto part = QuestQuery::Part(entry.iQuestId, data->QuestPartNum);
  if (!part || part->isFixedDeck != 1) return goToQuestFriend(data);
  const Notice notice = FixedDeckNotice(QuestType, entry.iAp);
  PopupManager::Instance()->OpenPopupOkNoBig(EnumPopupType::Normal, Localize(notice.body), Localize(notice.title),
                                             Guard([this, data] { goToQuestFriend(data); }));
}

// Hexa quests need their deck initialized by the server before the next screen opens, so they
// leave from the success handler. The screen stays busy meanwhile, and the failure path releases
// it without leaving.
void QuestSceneListController::goToQuestFriend(const Shared<QuestFriendTransitionData>& data) {
  if (QuestType != Kind::TYPE_HEXA) return QuestScreen::Leave(*this, SceneName::QuestFriend, data);
  QuestScreen::SetBusy(true);
  QuestApi::InitializeHexaQuestDeck(Guard([this, data] {
                                      QuestScreen::Release();
                                      QuestScreen::Leave(*this, SceneName::QuestFriend, data);
                                    }),
                                    &QuestScreen::Release, &RetryManager::OfferRetry);
}

// Starts a part that has no battle. The part must exist and have either a talk or a staged scene
// before battle; if both are empty an error is logged and no request is sent.
void QuestSceneListController::StartTalkOnlyQuest(int questSceneMstId, int partNum) {
  const auto part = QuestQuery::Part(questSceneMstId, partNum);
  const auto staged = part ? QuestPartBatMstModelRepository::Instance()->GetByQuestPartMstRecord(part) : nullptr;
  if (!part || (part->beforeTalkName.empty() && (!staged || staged->beforeBatStage.empty()))) {
    return Debug::LogError(
        Format("[Mstエラー]SceneMstId[{0}],PartNum{1}はバトルも会話もBATも存在しません。", questSceneMstId, partNum));
  }
  const auto onAnswer = Guard([this, part](const Shared<StartTalkOnlyQuestRes>& res) {
    // Released before the result is examined, so an unsuccessful answer also gives control back to
    // the player.
    QuestScreen::Release();
    if (!res->isSuccess) return;
    const auto next = QuestTransitionLogic::CreateSceneTransitionData(part->questSceneMstId, res);
    // Runs after the closing animation, so it holds just the part and the transition data, not
    // this controller. Without a talk name the scene reloads with the new data directly; with one
    // the scenario plays first and receives the same data.
    SceneCloseAnim(Unowned([part, next] {
      if (part->beforeTalkName.empty()) return SceneLoader::Instance()->StartReloadScene(next, SceneLoadType::CHANGE);
      QuestScreen::PlayScenario(part->beforeTalkName, next);
    }));
  });
  // Set before the request goes out, so that a second tap cannot send it twice.
  QuestScreen::SetBusy(true);
  QuestApi::StartTalkOnlyQuest(onAnswer, &QuestScreen::Release, questSceneMstId, partNum);
}

// Claims the reward of the mission that locks a stage and opens the stage in place, without
// reloading the list. The received progress is stored first, so that whatever refreshes afterwards
// can read it.
void QuestSceneListController::OnClickMissionRecieve(const Item& item) {
  const auto onAnswer = Guard([this, item](const Shared<MissionReceiveDataRes>& res) {
    QuestProgressDataEntity::InsertOrReplaceByList(res->questProgressDataList);
    QuestScreen::Release();
    const Shared<QuestSceneEntry> entry = item->GetData();
    StageListSteps::RememberStage(*parameter, entry->iQuestId);
    // The entry is shared with the item, so these changes alter the list's own data. Leaving the
    // mission view and asking for the Unlock animation must come before SetUI, which draws from
    // the entry.
    entry->isNew = entry->isOpen = true;
    entry->isMissionView = false;
    entry->enumAnimType = EnumAnimSceneType::Unlock;
    item->SetUI(entry);
    sceneView->OnFinishedSceneOpen();
    // Handles the item as if scrolling had just stopped on it, since its state changed without any
    // scroll.
    OnFinishScroll(item);
  });
  QuestScreen::SetBusy(true);
  MissionApi::GetMissionReceiveDataList(onAnswer, &QuestScreen::Release, {item->GetData()->iMissionDataId});
}

void QuestSceneListController::OnClickSideMission() {
  QuestScreen::Leave(*this, SceneName::MissionTop, MakeShared<BaseInitialData>());
}

void QuestSceneListController::OnClickEventMission() {
  const auto data = MakeShared<MissionTransitionData>();
  data->Category = 3;
  data->LimitedType = 2;
  QuestScreen::Leave(*this, SceneName::MissionTop, data);
}

void QuestSceneListController::OnClickEventInfo() {
  PopupManager::Instance()->OpenWebViewPopup(CommonConst::WebViewUrls::EventInformation());
}

void QuestSceneListController::OnClickInstruction() {
  PopupManager::Instance()->OpenWebViewPopup(CommonConst::WebViewUrls::EventPlayingInstruction());
}

void QuestSceneListController::OnClickHexaPlayInfo() {
  TutorialViewManager::Instance()->OpenPopupImage(QuestCommonConst::HEXA_QUEST_POPUP_IMAGE);
}

void QuestSceneListController::OnClickFilter() { popupFilter->OpenFor(QuestMstId); }

// Passes the tapped item's id along with the event shop type, so the shop knows which item's list
// is wanted.
void QuestSceneListController::OnClickEventItem(const QuestEventItemPrefab::ClassEventItemInfo& eventItemInfo) {
  const auto data = MakeShared<ShopTransitionData>();
  data->ShopType = ShopTransitionData::Type::TYPE_EVENT;
  data->ItemMstId = eventItemInfo.iItemMstId;
  QuestScreen::Leave(*this, SceneName::ShopList, data);
}

// Works from selectedSceneMstId, so the conditions shown belong to the selected stage.
void QuestSceneListController::OnClickAttackConditions() {
  objPopupAttackConditions->SetUI({PartyLogic::GetAttackConditions(selectedSceneMstId)});
  OpenPopup(*objPopupAttackConditions);
}

// Goes to the story that matches this battle chapter. A storyType below 1 means there is no
// matching kind, and the lookup can also come back empty; in both cases the tap does nothing.
void QuestSceneListController::OnClickStory() {
  const int storyType = QuestCommonConst::BattleToStoryQuestType(QuestType);
  const auto story = storyType >= 1 ? QuestLogic::GetMutualTransitionData(QuestMstId, storyType, 0) : nullptr;
  if (!story) return;
  // Tells the story screen that the player came from the stage list.
  story->InitData->InitParamType = SceneName::QuestSceneList;
  QuestScreen::Leave(*this, story->SceneName, story->InitData);
}

// The closure captures nothing, so it does not depend on this controller still existing when the
// animation ends.
void QuestSceneListController::TutorialStepGoHome() {
  SceneCloseAnim([] { SceneLoader::Instance()->StartChangeScene(SceneName::Home, MakeShared<BaseInitialData>()); });
}

// Plays the movie and then goes on to the quest top scene. If the file is already downloaded it
// starts at once; otherwise the file is queued and the loading scene is shown until the download
// finishes.
void QuestSceneListController::moiveDisplayLogic() {
  const std::string movie = QuestCommonConst::QV_QUEST_MOVIE_PATH;
  // Holds only a copy of the path, since on the download route it runs after this scene has been
  // replaced by the loading scene.
  const Callback<> play = Unowned([movie] {
    SceneLoader::Instance()->StartChangeScene(
        "Movie",
        MakeShared<MovieController::iParam>(movie, SceneName::QuestTop, MakeShared<QuestSelectTransitionData>()));
  });
  const auto downloads = LoadingContentsQueue::Instance();
  // Empties the queue first, so that the loading scene waits for this movie and not for entries
  // left from earlier.
  downloads->ClearLoadingContents();
  if (ResourceUtil::IsFileDownloaded(movie)) return play();
  downloads->PushNewContents(movie);
  // Set before loading starts, so that a download which finishes quickly still finds its callback.
  downloads->SetLoadincFinishCallBack(play);
  downloads->StartLoadContents();
  SceneLoader::Instance()->StartChangeScene(SceneName::Loading);
}

}  // namespace Lumo
