// The cup's form of the event screen: its loading of the running cup, the player's season and main party, the
// figures of that party, and the view's figures.
#include "outgame/arena/pvp_event_cup.h"
#include "api/answer.h"
#include "api/endpoints/challenge_cup_api.h"
#include "api/server_time_utility.h"
#include "base/seq.h"
#include "battle/mode/arena_kept_finish.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/party/party_data_entity.h"
#include "data/master/card_repositories.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/player/card_repositories.h"
#include "outgame/arena/arena_leave.h"
#include "outgame/arena/challenge_cup_point_logic.h"
#include "outgame/arena/pvp_event_view.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "outgame/arena/pvp_user_views.h"
#include "outgame/arena/pvp_utility.h"
#include "outgame/party/rules/party_challenge_cup_logic.h"
#include "screen/format/format_utility.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

// Shown by GoNextScene when the battle period has closed by the time of the tap; Toast localizes
// it.
constexpr char kOutOfBattlePeriod[] = "バトル期間外です。";
// Seconds for which the message stays readable before ReloadLater reloads the page.
constexpr float kReloadDelay = 1;

// Localizes the text itself, so callers hand over the plain source text.
void Toast(const std::string& text) { AlertMessageManager::Instance()->Show(Localize(text)); }
void SetMiniLoading(bool isActive) { PopupManager::Instance()->SetActiveMiniLoading(isActive); }

// Two lookups in a row: the card id leads to its master record, whose serial leads to the record
// with the prefab and material names. An unknown card gives null before the second lookup, so
// callers test the result.
Shared<CardSerialMstRecord> SerialOfCardMst(int cardMstId) {
  const auto master = CardMstModelRepository::Instance()->GetByCardId(cardMstId);
  return master ? CardSerialMstModelRepository::Instance()->GetBySerial(master->serial) : nullptr;
}

}  // namespace

// Fills the standing, then the party, then the view, each step needing the one before. Four ways
// lead out early: an error on either request shows its popup and stops the routine, an answer
// without a running cup goes back to the arena selection, and a season without a main party goes
// to the party screen. Only a run to the end plays the opening animation.
Routine PvpEventCup::ChallengeCupLoading() {
  // Cleared ahead of the first wait, so that an earlier cup's record is not taken for the running
  // one while the answer is under way.
  standing.challengeCupMstRecord = nullptr;
  // A battle whose finish the server has not taken yet is recorded first, so that the standing shows how it ended.
  co_await ArenaKeptFinish::SendCupAgain();
  // With kErrorsHere the errors come back in the result and are shown here. The lines below the
  // test dereference the answer, so the routine must not go on past StopRoutine.
  const auto event = co_await Answer(ChallengeCupApi::GetEventData, kErrorsHere, -1);
  if (!event) {
    screen.OnShowErrorPopup(event.errors);
    co_await StopRoutine();
  }
  standing.challengeCupMstRecord = event->ChallengeCupMst;
  standing.challengeCupUserSeasonData = event->ChallengeCupUserSeasonData;
  standing.challengeCupUserData = event->ChallengeCupUserData;
  standing.challengeCupRankingData = event->RankingData;
  // An answer may lack ranking data; the rank is then 0, and SetUI prints that number.
  myRank = event->RankingData ? event->RankingData->rank : 0;
  // The screen needs the running cup; an answer without one leaves nothing to show.
  if (!standing.challengeCupMstRecord || !standing.challengeCupUserSeasonData) {
    SetMiniLoading(false);
    Toast("闘技場は開催されていません。");
    SceneLoader::Instance()->StartChangeScene(SceneName::PvpSelect, MakeShared<BaseInitialData>());
    co_return;
  }
  // Taken from the record just checked; the deck request, the header, the rule list and the party
  // screen's entity all use this id.
  standing.ChallengeCupEventId = standing.challengeCupMstRecord->challengeCupMstId;
  standing.remainTime = standing.challengeCupMstRecord->closeTime;
  standing.remainBattleTime = standing.challengeCupMstRecord->closeBattleTime;
  // The comparison is strict: one second before closeBattleTime the cup counts as open, at the
  // very time it counts as closed. The flag is worked out once per load, and GoNextScene asks the
  // master data again instead.
  standing.isOpenPvpEvent = (standing.remainBattleTime - ServerTimeUtility::Now()).TotalSeconds() > 0;

  const auto decks = co_await Answer<ChallengeCupDeckDataListRes>(ChallengeCupApi::GetDeckData, kErrorsHere,
                                                                  standing.ChallengeCupEventId);
  if (!decks) {
    screen.OnShowErrorPopup(decks.errors);
    co_await StopRoutine();
  }
  // Id 0 stands for no main party. The test comes before the party entity and the card list are
  // replaced, so this way out leaves both untouched.
  const int mainDeckDataId = standing.challengeCupUserSeasonData->mainDeckDataId;
  if (mainDeckDataId == 0) co_return TransitionPartyEdit();
  // When no deck in the answer has the main deck's id, main is null: the card list stays empty and
  // the party entity is left as newly made, but the screen still opens.
  const auto main = seq::Find(decks->contentList,
                              [&](const auto& content) { return content->DeckData->deckDataId == mainDeckDataId; });
  standing.partyDataEntity = MakeShared<PartyDataEntity>();
  deckCardData.clear();
  if (main) {
    // The answer's rows are copied field by field into DeckCardDataRecord, the type that both
    // BuildAvatars and CreateDeckData work on. A field added to the record has to be added here
    // too.
    SharedList<DeckCardDataRecord> cards;
    for (const auto& card : main->DeckCardDataList) {
      cards.push_back(MakeShared<DeckCardDataRecord>(DeckCardDataRecord{.deckCardDataId = card->deckCardDataId,
                                                                        .deckDataId = card->deckDataId,
                                                                        .deckUnitDataId = card->deckUnitDataId,
                                                                        .deckIndex = card->deckIndex,
                                                                        .cardIndex = card->cardIndex,
                                                                        .userId = card->userId,
                                                                        .cardDataId = card->cardDataId,
                                                                        .cardMstId = card->cardMstId}));
    }
    deckCardData = cards;
    standing.partyDataEntity->CreateDeckData(main->DeckData->deckIndex, main->DeckData, cards, main->DeckUnitDataList);
  }

  HeaderFooterController::Instance()->SetHeaderTextName(Localize("第{0}回 闘技場", standing.ChallengeCupEventId));
  view->SetActiveRuleButton(!PartyChallengeCupLogic(standing.ChallengeCupEventId).RuleList().empty());
  // Needs the card list and the party entity from above. The bundles are then awaited for exactly
  // the figures it lists, before SetUI stands them up.
  BuildAvatars();
  co_await ArenaPartyStands::LoadBundles(avatarDataList);

  const auto& season = *standing.challengeCupUserSeasonData;
  // This and the bonus start below must be set before SetUI, which only copies them into the
  // view's data.
  standing.consecutivePoint = ChallengeCupPointLogic::GetConsecutiveBonusPoint(season.consecutiveVictories);
  iStartBonusVictoryCount = PvpEventCup::StartBonusVictoryCount();
  // False only when there is user data and its reward cup id equals the season's cup id; without
  // user data it comes out true.
  standing.rewardDone = !(standing.challengeCupUserData &&
                          standing.challengeCupUserData->rewardChallengeCupMstId == season.challengeCupMstId);
  // With a last rewarded place of 100, an afterRanking of 1 or 100 makes the flag below true,
  // while 0 or 101 makes it false.
  const int lastPlace = ChallengeCupRankingMstModelRepository::Instance()->GetRewardNotRanking();
  standing.isNotRanking = !(season.afterRanking == 0 || season.afterRanking > lastPlace);
  SetUI();
  screen.SceneOpenAnim();
  SetMiniLoading(false);
}

// The bonus rows are sorted in place by id; the first with a bonus names the streak from which bonuses start.
int PvpEventCup::StartBonusVictoryCount() {
  const auto rows = ChallengeCupConsecutiveVictoryBonusMstModelRepository::Instance();
  rows->SortByMstId();
  // The sort has to come first, as the search stops at the first match. Rows for streaks 1, 2 and
  // 3 with bonuses 0, 0 and 10 give 3; without any bonus the result is 0.
  const auto first = seq::Find(rows->allRecordList(), [](const auto& row) { return row->pointBonus > 0; });
  return first ? first->consecutiveVictories : 0;
}

// One figure per character of the main party, in deck order, then the support member's. Both lists start empty on
// every load, so that a reload shows each figure and icon once.
void PvpEventCup::BuildAvatars() {
  avatarDataList.clear();
  standing.deckGearCardDataList.clear();
  for (const auto& card : deckCardData) {
    // Only rows with card index 1 stand for a character; the party's other cards get no figure.
    if (card->cardIndex != 1) continue;
    AvatarData avatar;
    // A cardDataId of 0 is an empty place. It still adds an avatar without asset names below, but
    // no card to the gear list, so the two lists can differ in length: five places with one empty
    // give five avatars and four cards.
    const auto owned =
        card->cardDataId != 0 ? CardDataModelRepository::Instance()->GetCardDataById(card->cardDataId) : nullptr;
    if (owned) {
      if (const auto serial = SerialOfCardMst(owned->cardMstId)) {
        avatar.unitAsset = serial->prefabName;
        avatar.materialAsset = serial->materialName;
      }
      standing.deckGearCardDataList.push_back(owned);
    }
    avatarDataList.push_back(avatar);
  }
  // The support member comes last and is marked by the true in its data. Unlike an empty place of
  // the deck, a missing one adds no entry.
  const auto& exCards = standing.partyDataEntity->exCardEntityList;
  if (!exCards.empty() && exCards.front() && exCards.front()->cardMstId != 0) {
    if (const auto serial = SerialOfCardMst(exCards.front()->cardMstId))
      avatarDataList.push_back({serial->prefabName, serial->materialName, true});
  }
}

// Dereferences the season and the cup record without a test, so it may run only after the loading
// has checked both.
void PvpEventCup::SetUI() {
  const auto& season = *standing.challengeCupUserSeasonData;
  PvpEventView::ClassData data;
  data.iAreaP = season.point;
  data.iAccumulationP = season.accumulationPoint;
  data.iWinNum = season.win;
  data.iLoseNum = season.lose;
  data.iBattleNum = season.win + season.lose;
  data.strRankName = PvpRankLogic::GetRankName(season);
  data.strRanking = FormatUtility::ToStringNumber(myRank);
  data.iWinContinue = season.consecutiveVictories;
  data.iWinNextBonus = standing.consecutivePoint;
  data.iStartBonusVictoryCount = iStartBonusVictoryCount;
  data.dateWinContinueTime = season.lastVictoryTime;
  data.fWinRange = static_cast<float>(PvpViewDataLogic::WinRate(season.win, season.lose));
  // The lifetime points pick the next achievement, and its id picks the rewards. If there is no
  // list for that id, the view gets an empty one.
  const int next =
      ChallengeCupPointAchievementMstModelRepository::Instance()->GetNextAchievedPointId(season.accumulationPoint);
  data.nextRewardList =
      ChallengeCupPointAchievementRewardMstModelRepository::Instance()->GetRewardListByMstId(next).value_or(
          SharedList<ChallengeCupPointAchievementRewardMstRecord>{});
  view->SetUI(data);
  view->SetShopData(standing.challengeCupMstRecord->battleRewardItemMstId);
  view->StandParty(avatarDataList, screen.Object());
}

// Without a main party the player builds one first.
void PvpEventCup::TransitionPartyEdit() {
  // The loading returns early on this path and never reaches its own last line, so the indicator
  // is taken down here.
  SetMiniLoading(false);
  const auto entity = MakeShared<ChallengeCupBattleEntity>();
  entity->PvpEVENT = static_cast<int>(PvpUtility::PvpEventType::ChallengeCup);
  entity->InitParamType = "ChallengeCup";
  entity->challengeCupMstId = standing.ChallengeCupEventId;
  entity->isPartyEditFromTop = true;
  entity->IsForceTransitionEdit = true;
  LeaveArenaScreen(screen, SceneName::PvpParty, entity);
}

void PvpEventCup::GoNextScene(const Shared<ChallengeCupBattleEntity>& entity) {
  // Only BATTLE_CLOSE holds the player back; every other state goes on to the party screen.
  if (ChallengeCupMstModelRepository::Instance()->IsEventDo() !=
      ChallengeCupMstModelRepository::EVENT_TYPE::BATTLE_CLOSE)
    return LeaveArenaScreen(screen, SceneName::PvpParty, entity);
  SetMiniLoading(false);
  Toast(kOutOfBattlePeriod);
  // Started on the screen, so that this method returns at once while the wait runs.
  screen.StartRoutine(ReloadLater());
}

Routine PvpEventCup::ReloadLater() {
  co_await RealSeconds(kReloadDelay);
  SceneLoader::Instance()->ReloadSamePage(SceneName::PvpEventTop, MakeShared<BaseInitialData>());
}

void PvpEventCup::ShowAlertPopup(const std::string& message) {
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, Localize(message), Localize("確認"));
}

}  // namespace Lumo
