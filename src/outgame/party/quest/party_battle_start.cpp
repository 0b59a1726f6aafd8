// Starting the battle from the party screen: its checks, the confirmation and the way into each mode's battle.
#include "outgame/party/quest/party_battle_start.h"
#include "api/endpoints/challenge_cup_api.h"
#include "api/records/challenge_cup_records.h"
#include "base/seq.h"
#include "battle/data/battle_parameters.h"
#include "battle/mode/arena_battle_manager.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/master/quest_repositories.h"
#include "data/player/user_repositories.h"
#include "data/save/temp_data_manager.h"
#include "engine/scene/scenes.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/quest/party_pages.h"
#include "outgame/party/quest_sortie.h"
#include "outgame/party/rules/party_challenge_cup_logic.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/voice_call_logic.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/base_initial_data.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

using PartyScreen::Toast;

namespace {

Ref<QuestPartySingleton> Party() { return QuestPartySingleton::Instance(); }

// Undoes the busy state that GoBattle set, since no battle follows. Only the first error's reason
// is shown, and with no errors the text is just the line about tapping OK. OK leads to the event's
// top page.
void OnCupBattleRefused(const Errors& errors) {
  TutorialViewManager::Instance()->SetActive(false);
  PartyScreen::SetBusy(false);
  const std::string reason = errors.empty() ? "" : errors.front()->reason;
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, reason + Localize("\n[OK]タップで画面を移動します。"),
                                        Localize("エラー"), [] {
                                          SceneLoader::Instance()->StartChangeSceneRemovePageBackHistory(
                                              SceneName::PvpEventTop, MakeShared<BaseInitialData>());
                                        });
}

}  // namespace

bool PartyBattleStart::isGoAutoLap() const {
  const auto& quest = Party()->parameter;
  return quest && quest->IsQuestClear &&
         seq::All(quest->QuestMissions, [](const auto& mission) { return mission.IsClear; });
}

// Every mode except the challenge cup takes the second check, whatever its name suggests.
void PartyBattleStart::ConfirmBattle() {
  if (PartyPages::Mode() == PageMode::ChallengeCup ? isGoBattleChallengeCup() : isGoBattleChallengeCupOther())
    GoBattle();
}

// The checks run in order and only the first failure is told. GoBattle leaves the cost check out
// for the cup, so this is where the cup's limit is enforced. A deck that costs exactly maxCost
// passes: with a limit of 100, 100 is accepted and 101 is refused.
bool PartyBattleStart::isGoBattleChallengeCup() {
  if (pages.CenterDeck()->deck->userFormationDataId == 0) {
    Toast(Localize("陣形を選択してください。"));
  } else if (pages.isEventRulePartyCard()) {
    Toast(Localize("「Lv.制限」の対象外が含まれています。"));
  } else if (pages.GetDeckCost() > state.maxCost) {
    Toast(Localize(PartyScreen::kCostOverMessage));
  } else if (!Party()->IsInitChallengeCupPartyView() && pages.CenterDeck()->exCardEntityList.empty()) {
    // Missing extra cards are a question and not an error. The popup opens and the result is
    // false, so ConfirmBattle stops here and leaves the start to the player's answer.
    PartyScreen::OpenPopup(objPopupConfirmExCard);
  } else {
    return true;
  }
  return false;
}

bool PartyBattleStart::isGoBattleChallengeCupOther() const {
  // tapBlockMode means that the quest supplied its own decks, so the player's choice of characters
  // is not tested.
  if (state.tapBlockMode || pages.isMatchConditons()) return true;
  PopupManager::Instance()->OpenPopupOk(
      EnumPopupType::NoTitle,
      "バトル参加条件のキャラクターが\n編成されていないようです。\n参加条件を確認してくださいね！");
  return false;
}

void PartyBattleStart::GoBattle() {
  // This must come before the steps below: a refused start then leaves the event's handlers, the
  // edited flag and the busy state untouched.
  if (PartyPages::Mode() != PageMode::ChallengeCup && !state.tapBlockMode &&
      PartyLogic::CheckOverCost(pages.CenterDeck()))
    return Toast(Localize(PartyScreen::kCostOverMessage));
  OnSelectToBattle();
  // The handlers run once for a start. Without the clear, a later start would call them again.
  OnSelectToBattle.Clear();
  VoiceCallLogic::StartQuestSortieVoice(pages.CenterDeck()->GetLeaderCharacterMstId());
  // PartyController reads this flag when the deck menu opens again, to decide whether unsaved
  // edits are resumed. It is dropped before the server has answered.
  PartyScreen::IsEdited() = false;
  PartyScreen::SetBusy(true);
  if (PartyPages::Mode() == PageMode::Quest) {
    screen.StartRoutine(sortie.CheckForBattleParameter(
        &screen, {"QuestBattle", pages.CenterDeck()->deck->deckDataId, sortie.QuestType,
                  screen.Guard([this] { OnQuestBattleStarted(); }), screen.ErrorPopup()}));
  } else if (Party()->IsInitChallengeCupPartyView()) {
    // In the cup's initial party view there is no opponent to fight yet, so the button only leads
    // back to the event's top page.
    QuestScreen::Leave(screen, SceneName::PvpEventTop, MakeShared<BaseInitialData>());
  } else {
    GoChallengeCupBattle();
  }
}

void PartyBattleStart::OnQuestBattleStarted() {
  QuestParameter::Instance()->is5on = false;
  // A deck supplied by the quest must not become the player's main deck.
  if (!state.tapBlockMode) SetNowMainDeck();
  if (QuestSceneMstModelRepository::Instance()->GetByQuestSceneMstId(sortie.QuestSceneMstId)->type ==
      QuestTransitionData::TYPE_EVENT)
    TempDataManager::Instance()->SetQuestBoardRedBadge(false);
}

// Changes one field of the stored user record and puts the whole record back, so the other fields
// keep their values.
void PartyBattleStart::SetNowMainDeck() const {
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  user->mainDeckDataId = pages.CenterDeck()->deck->deckDataId;
  UserDataModelRepository::Instance()->InsertOrReplace(user);
}

// Needs the challengeCupParameter that the party screen's cup entry stored. Both outcomes,
// EnterArenaBattle and OnCupBattleRefused, release the busy state set in GoBattle.
void PartyBattleStart::GoChallengeCupBattle() {
  const auto& cup = Party()->challengeCupParameter;
  ChallengeCupApi::Battle(screen.Guard([this](const Shared<PvpBattleRes>& res) { EnterArenaBattle(res); }),
                          &OnCupBattleRefused, cup->challengeCupMstId, cup->challengeCupBattleDataId,
                          pages.CenterDeck()->deck->deckDataId);
}

void PartyBattleStart::EnterArenaBattle(const Shared<PvpBattleRes>& res) {
  MdwSoundMng::Instance()->StopBgm(PartyLogic::StopBgmFadeBattleStart);
  PartyScreen::SetBusy(false);
  const auto& cup = Party()->challengeCupParameter;
  // The battle scene gets its input through this shared instance, so the fields are filled before
  // LoadBundlesAhead reads them and before the scene is loaded.
  const Ref<PvpStartParameter> battle = PvpStartParameter::Instance();
  battle->arenaType = static_cast<PvpStartParameter::ArenaType>(cup->PvpEVENT);
  battle->PvpBattleDataId = cup->challengeCupBattleDataId;
  battle->TakeStart(*res);
  battle->PvpPlayerInfo = cup->PlayerInfo;
  battle->PvpOpponentInfo = cup->OpponentInfo;
  // The instance outlives a single battle, so a limited arena's data is cleared for a cup battle.
  battle->LimitedArena = nullptr;
  ArenaBattleManager::LoadBundlesAhead(*battle);
  screen.SceneCloseAnim([] {
    TutorialViewManager::Instance()->SetActive(false);
    Scenes::Load("ArenaBattle");
  });
}

}  // namespace Lumo
