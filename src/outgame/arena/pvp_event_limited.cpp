// The limited arena's form of the event screen: its loading, the party buttons, the sortie and the battle start, the
// opponent's defence parties, the rules and the lists.
#include "outgame/arena/pvp_event_limited.h"
#include "api/answer.h"
#include "api/endpoints/limited_arena_api.h"
#include "api/server_time_utility.h"
#include "base/seq.h"
#include "battle/mode/limited_arena_finish.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/master/limited_arena_repositories.h"
#include "data/player/arena_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/user_repositories.h"
#include "data/save/temp_data_manager.h"
#include "outgame/arena/arena_leave.h"
#include "outgame/arena/challenge_cup_rank_list_view.h"
#include "outgame/arena/challenge_cup_reward_list_view.h"
#include "outgame/arena/limited_arena_battle_start.h"
#include "outgame/arena/pvp_event_cup.h"
#include "outgame/arena/pvp_event_info_view.h"
#include "outgame/arena/pvp_event_view.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "outgame/arena/pvp_utility.h"
#include "outgame/party/popups/rule_popups.h"
#include "outgame/party/rules/party_limited_arena_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

// Loads the limited arena's form of the event screen and answers its buttons. Loading stores the
// server's answer in the shared standing and in the quest party singleton, then fills the view
// from both. The button handlers read that stored state, so they rely on a finished loading. They
// check participation, period or time of day where these matter, and either show an alert or go on
// to the party screen, the battle or a popup.
constexpr char kOffence[] = "offence";
constexpr char kDefence[] = "defence";

Ref<QuestPartySingleton> Party() { return QuestPartySingleton::Instance(); }

// The leaders of the parties of one kind, by party number: the character card in the first slot.
template <class Content, class FindCard>
std::map<int, Shared<CardDataRecord>> LeadersOf(const SharedList<Content>& contents, const std::string& type,
                                                FindCard findCard) {
  // Parties without a leader get no entry, so the view receives a map with gaps rather than null
  // cards. If two parties of the type share a number, the later one in the list replaces the
  // earlier.
  std::map<int, Shared<CardDataRecord>> leaders;
  for (const auto& content : contents) {
    if (content->DeckData->type != type) continue;
    // Both indices count from 1 here. The search runs over the card slots of this one content, and
    // checking deckIndex as well keeps out a first card that belongs to another deck number.
    const auto slot = seq::Find(content->DeckCardDataList,
                                [](const auto& card) { return card->deckIndex == 1 && card->cardIndex == 1; });
    // A slot may exist and still hold no card, which is id 0. It is skipped before the lookup, and
    // a card that the lookup can't find is skipped in the same way.
    if (!slot || slot->cardDataId == 0) continue;
    if (const auto card = findCard(*content, slot->cardDataId)) leaders[content->DeckData->deckIndex] = card;
  }
  return leaders;
}

// One battle with this status among the player's battles is enough. InitLimitedArena uses the
// answer for the opponent icons, LimitedArenaBattleStart to choose its refusal message.
bool IsWinByDefault(const LimitedArenaTopRes& res) {
  return seq::Any(res.PlayerUser->LimitedArenaBattleDataList, [](const auto& battle) {
    return battle->status == static_cast<int>(PvpUtility::LimitedArenaBattleStatus::WinByDefault);
  });
}

}  // namespace

// Runs as a routine that waits twice: for the kept battle finish, then for the event data. The
// view is filled after both, so it can't show a state older than that finish.
Routine PvpEventLimited::LimitedArenaLoading() {
  views.view->SetChallengeCupEffect(false);
  if (standing.limitedArenaMstRecord) {
    standing.limitedArenaRemainTime = standing.limitedArenaMstRecord->closeTime;
    standing.limitedArenaBattleRemainTime = standing.limitedArenaMstRecord->closeBattleTime;
  }
  // A battle whose finish went unanswered is recorded first, so that the day's battles show how it ended.
  co_await LimitedArenaFinish::SendKept();
  const auto event = co_await Answer(LimitedArenaApi::GetEventData, kErrorsHere);
  // The errors are shown and loading stops at this point, because the steps below dereference the
  // response. The standing keeps what it held before.
  if (!event) {
    screen.OnShowErrorPopup(event.errors);
    co_await StopRoutine();
  }
  const Shared<LimitedArenaTopRes>& answer = event.response;
  standing.limitedArenaTopRes = answer;
  // The singleton must have the answer before InitLimitedArena runs, since that method reads
  // limitedArenaParameter from it and not from the standing.
  Party()->limitedArenaTopRes = answer;
  Party()->SetLimitedArenaParameter(answer);
  standing.limitedArenaUserSeasonDataRecord = answer->PlayerUser->LimitedArenaUserSeasonData;
  // A season record alone doesn't count as taking part: its userId must also be above 0. This flag
  // is the first check of the party and battle buttons.
  standing.isPassing =
      standing.limitedArenaUserSeasonDataRecord && standing.limitedArenaUserSeasonDataRecord->userId > 0;
  const int lastPlace = LimitedArenaRankingMstModelRepository::Instance()->GetRewardNotRanking();
  const int afterRanking =
      standing.limitedArenaUserSeasonDataRecord ? standing.limitedArenaUserSeasonDataRecord->afterRanking : 0;
  // True for a place from 1 to lastPlace. With lastPlace 100, place 50 gives true, while 0 and 101
  // both give false; a missing season record counts as place 0.
  standing.isNotRankingLimitedArena = !(afterRanking == 0 || afterRanking > lastPlace);
  InitLimitedArena();
}

void PvpEventLimited::InitLimitedArena() {
  const auto& res = *standing.limitedArenaTopRes;
  const auto& entry = Party()->limitedArenaParameter;
  // Asks whether the master data has a record for the id in the party parameter, which is a
  // different source from limitedArenaMstRecord in the standing.
  isOpenLimitedArena =
      LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecordByMstId(entry->limitedArenaMstId) != nullptr;
  views.view->SetLimitedArenaOffenceIcon(LeadersOf(res.PlayerUser->contentList, kOffence, [](const auto&, int64_t id) {
    return CardDataModelRepository::Instance()->GetCardDataById(id);
  }));
  views.view->SetLimitedArenaOpponentIcon(
      LeadersOf(res.OpponentUser->contentList, kDefence,
                [](const OpponentContent& content, int64_t id) {
                  // The opponent's cards are sought in the list that came with the same content,
                  // while the player's own leaders above come from the card repository.
                  return seq::Find(content.CardDataList, [&](const auto& card) { return card->cardDataId == id; });
                }),
      IsWinByDefault(res));
  views.view->SetLimitedArenaViewMode(standing.isPassing);
  if (standing.limitedArenaMstRecord)
    views.view->SetLimitedArenaOpenTime(standing.limitedArenaMstRecord->startTime,
                                        standing.limitedArenaMstRecord->closeBattleTime);
  if (standing.isPassing) {
    // Read again at each loading for a participant, and kept for LimitedArenaBattleStart. Someone
    // not taking part never gets as far as this flag there, as isPassing is tested first.
    isFixLimitedOffenceDeck = LimitedArenaDeckCardDataModelRepository::Instance()->IsFixOffenceDeck();
    views.view->SetLimitedArenaView(res, isOpenLimitedArena, isFixLimitedOffenceDeck,
                                    entry->nextLimitedArenaBattleDataId > 0);
  } else {
    views.view->ViewRankIcon(false);
  }
  // The closing moment itself still counts as battle time. Without a master record the comparison
  // is skipped and the view gets false.
  views.view->ViewLimitedArenaBattleTime(standing.limitedArenaMstRecord &&
                                         ServerTimeUtility::Now() <= standing.limitedArenaMstRecord->closeBattleTime);
  HeaderFooterController::Instance()->SetHeaderTextName(
      Localize("第{0}回 リミテッドアリーナ", standing.limitedArenaMstId));
  // The opening animation starts once the view has its contents, and the loading sign goes last so
  // that it covers the filling.
  screen.SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

std::string PvpEventLimited::getLimitedArenaRank() const {
  const auto& player = standing.limitedArenaTopRes ? standing.limitedArenaTopRes->PlayerUser : nullptr;
  const auto& pvp = player ? player->PvpUserData : nullptr;
  if (!pvp) return "";
  // Symbol types 1 and 2 replace the grade with an image name, so the result is either an image
  // name or a grade. Without user data it is empty.
  if (pvp->limitedArenaSymbolType == 1) return PvpUtility::LimitedArenaGMImageName;
  if (pvp->limitedArenaSymbolType == 2) return PvpUtility::LimitedArenaSSImageName;
  return pvp->grade;
}

void PvpEventLimited::TransitionLimitedArenaPartySetting(int deckNum) {
  if (!standing.isPassing) return PvpEventCup::ShowAlertPopup(PvpUtility::NotPassingLimitedArenaUserMessage);
  // The party number decides which deadline applies. Defence is closed by the time of day and
  // offence by the battle period, so a defence party may still be opened outside the battle
  // period.
  const bool isDefence = deckNum == PvpUtility::DefenceDefaultDeckNum;
  if (isDefence && PartyLimitedArenaLogic::IsAfterNoon()) {
    PvpEventCup::ShowAlertPopup(PvpUtility::DefenceDeckSettingTimeOverMessage);
    // The button is updated along with the alert, because the deadline may have passed while the
    // screen stood open.
    return views.view->SetActiveLimitedArenaDefenceSettingButton(false, true);
  }
  if (!isDefence && !LimitedArenaMstModelRepository::Instance()->IsInBattlePeriod()) {
    PvpEventCup::ShowAlertPopup(PvpUtility::OutOfTermMessage);
    return views.view->SetActiveLimitedArenaOffenceSettingButton(false, true);
  }
  OpenLimitedArenaParty(deckNum);
}

// The parties are edited on the quest party screen, whose limited-arena pages build offence and defence parties alike.
void PvpEventLimited::OpenLimitedArenaParty(int deckNum) {
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  const auto entity = MakeShared<LimiteArenaEntity>();
  entity->PvpEVENT = static_cast<int>(PvpUtility::PvpEventType::LimitedArena);
  entity->InitParamType = PvpUtility::InitParamLimitedArena;
  entity->limitedArenaMstId = standing.limitedArenaMstId;
  // Falls back to 0 when there is no answer or no user data, matching the empty rank that
  // getLimitedArenaRank gives in the same case.
  const int symbol = standing.limitedArenaTopRes && standing.limitedArenaTopRes->PlayerUser->PvpUserData
                         ? standing.limitedArenaTopRes->PlayerUser->PvpUserData->limitedArenaSymbolType
                         : 0;
  entity->PlayerInfo = MakeShared<PvpBattleUserInfo>(PvpBattleUserInfo{.name = user->name,
                                                                       .rank = getLimitedArenaRank(),
                                                                       .level = user->level,
                                                                       .point = 0,
                                                                       .userIconMstId = user->userIconMstId,
                                                                       .symbolMstId = symbol});
  entity->isPartyEditFromTop = true;
  entity->limitedArenaDeckNum = deckNum;
  // Clears the card filter before the party screen opens, so that a filter set elsewhere doesn't
  // carry over into the choice of cards.
  CardLogic::ResetCardFilter();
  LeaveArenaScreen(screen, SceneName::QuestParty, entity);
}

void PvpEventLimited::LimitedArenaBattleStart() {
  if (!standing.isPassing) return PvpEventCup::ShowAlertPopup(PvpUtility::NotPassingLimitedArenaUserMessage);
  if (!isFixLimitedOffenceDeck) return PvpEventCup::ShowAlertPopup(PvpUtility::NotSettingOffenceDeckMessage);
  const bool isInPeriod = LimitedArenaMstModelRepository::Instance()->IsInBattlePeriod();
  const int next = Party()->limitedArenaParameter->nextLimitedArenaBattleDataId;
  const bool isAfter11 = PartyLimitedArenaLogic::IsAfterNoon();
  // Three conditions must hold together: the battle period, a next battle with an id of 1 or more,
  // and the time of day. The loading sign goes up just before the start.
  if (isInPeriod && next >= 1 && isAfter11) {
    TempDataManager::Instance()->PartyEditOn = false;
    PopupManager::Instance()->SetActiveMiniLoading(true);
    FilterManager::Instance()->CanvasFilterView(true, 5);
    return GoLimitedArenaBattle();
  }
  // The first reason that fits is the one shown. If the period is over and the hour is also too
  // early, the player reads the period message; the last message remains for a missing next
  // battle.
  const char* reason = IsWinByDefault(*standing.limitedArenaTopRes) ? PvpUtility::WinByDefaultErrorMessage
                       : !isInPeriod                                ? PvpUtility::OutOfTermMessage
                       : !isAfter11                                 ? PvpUtility::NotTimeForBattleErrorMessage
                                                                    : PvpUtility::NotNextLimitedBattleErrorMessage;
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, Localize(reason), Localize("出撃詳細"));
}

void PvpEventLimited::GoLimitedArenaBattle() {
  LimitedArenaBattleStart::Start(&screen, Party()->limitedArenaParameter->limitedArenaBattleDataId);
}

// The last of the opponent's parties with that number, counted from 0 here and from 1 in the deck.
void PvpEventLimited::ViewLimitedArenaOpponentInfo(int deckIndex) {
  const auto& entry = Party()->limitedArenaParameter;
  Shared<OpponentContent> content;
  for (const auto& candidate : entry->OpponentContentList) {
    if (candidate->DeckData->deckIndex == deckIndex + 1) content = candidate;
  }
  // An unknown number opens nothing and shows no message. Index 0 looks for deck 1, index 2 for
  // deck 3.
  if (!content) return;
  const auto entity = MakeShared<OpponentPvpUserEntity>();
  entity->DeckCardDataList = content->DeckCardDataList;
  entity->CardDataList = content->CardDataList;
  views.infoView->SetLimitedArenaOpponentData(entity, entry->OpponentRankingData, entry->OpponentUserData,
                                              standing.limitedArenaTopRes->OpponentUser->PvpUserData);
  views.infoView->Initialize();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoTitleClose, views.infoView->Object(), "");
}

// Returns whether the rule was filled in, so that the caller can tell a closed arena from a ready
// rule. Both logic calls write into the same data before the view receives it.
bool PvpEventLimited::CreateLimitedArenaRule() {
  if (!LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecord()) {
    PvpEventCup::ShowAlertPopup(PvpUtility::OutOfTermMessage);
    views.view->SetActiveLimitedArenaRuleButton(false, true);
    return false;
  }
  PopupLimitedArenaRuleView::ClassData data;
  PartyLimitedArenaLogic::SetRuleViewClassData(data);
  PartyLimitedArenaLogic::SetPointCondition(standing.limitedArenaTopRes, data);
  views.view->SetUILimitedArenaRule(data);
  return true;
}

void PvpEventLimited::ShowLimitedArenaRewardList() {
  if (!LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecord()) {
    PvpEventCup::ShowAlertPopup(PvpUtility::OutOfTermMessage);
    return views.view->SetActiveLimitedArenaRewardButton(false, true);
  }
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, views.limitedArenaRewardListView->Object(), "");
  // Without a season record the list is built for 0 accumulated points.
  views.limitedArenaRewardListView->Initialize(
      standing.limitedArenaUserSeasonDataRecord ? standing.limitedArenaUserSeasonDataRecord->accumulationPoint : 0);
}

// Unlike the rules and the rewards, the ranking has no check for an open arena, so it can be
// opened between seasons.
void PvpEventLimited::ShowLimitedArenaRank() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, views.rankListView->Object(), Localize("ランキング"));
  views.rankListView->InitializeLimitedArena(standing.limitedArenaMstId);
}

}  // namespace Lumo
