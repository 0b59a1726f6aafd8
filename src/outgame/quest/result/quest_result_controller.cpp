/*
 * Compares the player's state from before the battle with one built after it, hands the
 * differences to the result view, and then picks the next scene. Initialize leads through a short
 * pause to PlayAnim. The tap that ends the sequence enters at OnClickTouch and passes through
 * OpenTotalResultPopupOrTransitionScene to TransitionNextScene. The auto-lap save data steers that
 * last part, and every change made to it here is followed by a Save. The stage and part come from
 * TempDataManager both at the start and at the end, so they must stay set until this screen is
 * left.
 */
#include "outgame/quest/result/quest_result_controller.h"

#include "api/endpoints/friend_api.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/quest/quest_result_data_entity.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/records/deck_records.h"
#include "data/player/user_repositories.h"
#include "data/save/temp_data_manager.h"
#include "engine/routine/wait_marks.h"
#include "outgame/quest/auto_lap/auto_lap_logic.h"
#include "outgame/quest/quest_logic.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/quest/result/quest_result_status_view.h"
#include "outgame/quest/result/quest_result_view.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

namespace {

LocalSaveData<AutoLapSaveData>& AutoLap() { return PlayerMng::Instance()->AutoLapDataLsd; }

}  // namespace

void QuestResultController2::Initialize(const Shared<BaseInitialData>& data) {
  Parameter = data.As<QuestResultTransitionData>();
  BgmCallLogic::PlayBgmBattleResult();
  // Without the battle's result there is nothing to compare, so the player goes home before any of
  // the temporary data is read.
  if (!Parameter) return SceneLoader::Instance()->StartChangeScene(SceneName::Home, MakeShared<BaseInitialData>());

  const Ref<TempDataManager> temp = TempDataManager::Instance();
  const QuestResultDataEntity& before = *temp->QuestResultDataEntity;
  // Built for the same deck and helper as the earlier entity, because QuestResultViewData::Of
  // pairs the cards of the two by index.
  const QuestResultDataEntity after(before.DeckData->deckDataId, before.FriendData);
  resultView->statusView->InitAnim();
  resultView->SetUIWin(true);
  resultView->SetUI(
      QuestResultViewData::Of(*Parameter, before, after, temp->SelectQuestSceneMstId, temp->SelectQuestPartNum));
  StartRoutine(WaitMarks::Pause("the second before the result's sequence", 1),
               Method(this, &QuestResultController2::PlayAnim));
}

void QuestResultController2::LoadLeaderCard() { resultView->SetUILvUpImage(LeaderCardImage()); }

// Goes from the main deck's leader slot to the owned card, its master row and the picture for its
// evolution level. Each lookup runs only if the one before it found something, so a gap at any
// step ends in the empty name.
std::string QuestResultController2::LeaderCardImage() {
  const int deckDataId = UserDataModelRepository::Instance()->GetUserData()->mainDeckDataId;
  const auto slot = DeckCardDataModelRepository::Instance()->GetDataByIndex(deckDataId, CommonConst::DECKINDEX_LEADER,
                                                                            CommonConst::CARDINDEX_GEAR);
  const auto card = slot ? CardDataModelRepository::Instance()->GetCardDataById(slot->cardDataId) : nullptr;
  const auto master = card ? CardMstModelRepository::Instance()->GetByCardId(card->cardMstId) : nullptr;
  const auto evolution = master ? EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(
                                      master->serial, card->evolutionLevel)
                                : nullptr;
  return evolution ? evolution->image : "";
}

void QuestResultController2::PlayAnim() {
  QuestScreen::SetSpinner(false);
  resultView->PlayAnim();
}

void QuestResultController2::OnClickFollow(int userId) {
  const auto onAnswer = Guard([this](const Shared<FriendRequestRes>& res) {
    QuestScreen::Release();
    // A refusal leaves the player on the result, with the sequence where it was. Only a success
    // goes on, through OnClickTouchScreen once the popup is closed.
    if (!res->isSuccess) return QuestScreen::ShowRefusal(res->error);
    PopupManager::Instance()->OpenPopupOk(EnumPopupType::NoTitle, Localize("フォローしました。"), "",
                                          Guard([this, res] {
                                            resultView->FriendMissionMessage(res->achievementMissionTitleList);
                                            resultView->OnClickTouchScreen();
                                          }));
  });
  QuestScreen::SetBusy(true);
  FriendApi::RequestFriend(onAnswer, &QuestScreen::Release, userId);
}

void QuestResultController2::OnClickTouch() {
  // The exchange returns the old flag, so the first tap sees false and starts the count, while the
  // second sees true and falls through to the stop below. When no lap follows, the flag is not
  // touched and the first tap moves on directly.
  if (AutoLapLogic::IsNextAutoLap() && !std::exchange(isOnClickTouch, true)) {
    remainCountRoutine = StartRoutine(AutoLapRemainSecondsCount(),
                                      Method(this, &QuestResultController2::OpenTotalResultPopupOrTransitionScene));
    return;
  }
  remainCountRoutine.Stop();
  OpenTotalResultPopupOrTransitionScene();
}

Routine QuestResultController2::AutoLapRemainSecondsCount() {
  for (int elapsed = 1; elapsed <= AutoLapUI::AUTO_LAP_REMAIN_WAIT_TIME_SECONDS; ++elapsed) {
    // The wait comes before the text, so the view first hears of second 1 after a full second. It
    // is given the seconds gone by, not those left.
    co_await Seconds(1);
    resultView->statusView->SetRemainSecondsText(elapsed);
  }
}

void QuestResultController2::OpenTotalResultPopupOrTransitionScene() {
  if (!AutoLap().Value->IsFinishAutoLap()) return TransitionNextScene();
  resultView->OpenPopupAutoLapTotalResult(Method(this, &QuestResultController2::TransitionNextScene));
  // With the count at 0, TransitionNextScene cannot start another lap when the popup calls it, and
  // goes on to the story or the stage list.
  AutoLap().Value->AutoLapNum = 0;
  AutoLap().Save();
}

void QuestResultController2::TransitionNextScene() {
  const Ref<TempDataManager> temp = TempDataManager::Instance();
  const auto stageList = QuestTransitionLogic::CreateSceneTransitionData(temp->SelectQuestSceneMstId, Parameter);
  const std::string afterTalkName =
      QuestQuery::Part(temp->SelectQuestSceneMstId, temp->SelectQuestPartNum)->afterTalkName;
  if (AutoLap().Value->IsAutoLap && AutoLap().Value->AutoLapNum > 0) {
    // Checked before each further lap, since a lap may bring more cards than the player has room
    // for.
    if (CardLogic::IsOverPossessionCardNum()) return StopLapsForFullCardBox(stageList);
    StartRoutine(
        QuestLogic::ChallengeQuestAgain(Method(this, &QuestResultController2::StartNextLap), Parameter, ErrorPopup()));
  } else if (afterTalkName.empty()) {
    SceneLoader::Instance()->StartAddScene(SceneName::QuestSceneList, stageList);
  } else {
    QuestScreen::PlayScenario(afterTalkName, stageList);
  }
}

void QuestResultController2::StopLapsForFullCardBox(const Shared<QuestSceneTransitionData>& stageList) {
  const auto onClose = Guard([this] {
    // Both values are cleared before TransitionNextScene is called again. Otherwise it would find
    // the card box still full and open the same popup once more.
    AutoLap().Value->AutoLapNum = 0;
    AutoLap().Value->IsAutoLap = false;
    AutoLap().Save();
    TransitionNextScene();
  });
  resultView->OpenPopupOverMaxCard(onClose, Unowned([stageList](const std::string& sceneName) {
                                     // The player leaves for another scene from here, so the stage
                                     // list is placed behind it as the way back, with its own back
                                     // path set first.
                                     QuestTransitionLogic::ChangeBackTransitionFlowQuestChapter(stageList);
                                     SceneLoader::Instance()->AddBackScene(SceneName::QuestSceneList, sceneName,
                                                                           nullptr);
                                   }));
}

void QuestResultController2::StartNextLap() {
  SceneCloseAnim([] {
    // The lap is recorded and saved before the battle scene loads, so the new scene starts from
    // the updated data.
    AutoLap().Value->GoBattle();
    AutoLap().Save();
    TutorialViewManager::Instance()->SetActive(false);
    Scenes::Load("QuestBattle");
  });
}

}  // namespace Lumo
