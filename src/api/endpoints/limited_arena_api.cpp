/*
 * Runs the limited arena's calls and keeps its decks, rules and card locks in step with the
 * answers. The top data fills the party singleton, the rule tables, the season and the deck rows;
 * an edit then merges one changed deck into those rows. Deck cards arrive without the arena's term
 * and side, so both are stamped on before storing. Battles, rewards and rankings pass straight
 * through to the caller. The top data should be loaded before a deck is edited, since the edit
 * builds on the stored rows.
 */
#include "api/endpoints/limited_arena_api.h"

#include "api/app_msg_pack_data_api.h"
#include "api/endpoints/response_hooks.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/master/limited_arena_repositories.h"
#include "data/player/arena_card_locks.h"
#include "data/player/arena_repositories.h"
#include "data/player/deck_repositories.h"

namespace Lumo {
namespace {

// Converts ordinary deck cards into arena rows and marks them with the term and the deck type.
// Later code depends on the term mark: StoreEditedDeck keeps stored rows by comparing it.
SharedList<LimitedArenaDeckCardDataRecord> DeckCardsOfTerm(int termId, const std::string& deckType,
                                                           const SharedList<DeckCardDataRecord>& cards,
                                                           const Shared<DeckDataRecord>& deck) {
  auto rows = AsModeDeckCards<LimitedArenaDeckCardDataRecord>(cards, deck);
  for (const auto& row : rows) {
    row->limitedArenaMstId = termId;
    row->deckType = deckType;
  }
  return rows;
}

// Replaces the five rule tables in full, so that rules missing from the new answer do not linger
// from an earlier one.
void StoreRules(const LimitedArenaTopRes& res) {
  LimitedArenaParamRuleEffectiveMstModelRepository::Instance()->ReplaceAll(res.LimitedArenaParamRuleEffectiveMstList);
  LimitedArenaFieldRuleMstModelRepository::Instance()->ReplaceAll(res.LimitedArenaFieldRuleMstList);
  LimitedArenaFieldRuleInvalidMstModelRepository::Instance()->ReplaceAll(res.LimitedArenaFieldRuleInvalidMstList);
  LimitedArenaSkillInvalidMstModelRepository::Instance()->ReplaceAll(res.LimitedArenaSkillInvalidMstList);
  LimitedArenaCardBanMstModelRepository::Instance()->ReplaceAll(res.LimitedArenaCardBanMstList);
}

// Takes the shared pointer rather than a reference because the whole response is kept in the
// singleton beyond this call.
void StoreTop(const Shared<LimitedArenaTopRes>& res) {
  QuestPartySingleton::Instance()->limitedArenaTopRes = res;
  QuestPartySingleton::Instance()->opponentPvpData = res->OpponentUser->PvpUserData;
  StoreRules(*res);
  const auto& season = res->PlayerUser->LimitedArenaUserSeasonData;
  LimitedArenaUserSeasonDataModelRepository::Instance()->ReplaceAll({season});

  // Rows from all decks are gathered first and stored once after the loop. Replacing inside the
  // loop would leave just the last deck's cards.
  SharedList<LimitedArenaDeckCardDataRecord> rows;
  for (const auto& deck : res->PlayerUser->contentList) {
    // The type is optional in the deck record; the fallback lets a deck without one still have its
    // cards stored.
    const auto cards = DeckCardsOfTerm(season->limitedArenaMstId, deck->DeckData->type.value_or(""),
                                       deck->DeckCardDataList, deck->DeckData);
    rows.insert(rows.end(), cards.begin(), cards.end());
    ExUserDeckDataModelRepository::Instance()->InsertOrReplace(deck->ExDeckData);
  }
  LimitedArenaDeckCardDataModelRepository::Instance()->ReplaceAll(rows);
  // Gets the term but not the rows, so the deck table has to be filled before this call.
  ArenaCardLocks::UpdateLimitedArenaDeckData(season->limitedArenaMstId);
}

// Merges one edited deck into the stored rows of its term. The new rows go in first and therefore
// win over stored ones for the same place.
void StoreEditedDeck(int termId, const LimitedArenaEditDeckRes& res) {
  // The side is read from the singleton when the answer is handled, not when the request is sent.
  // The flag must still describe the edited deck at that point, or the rows get the wrong side.
  const char* deckType = QuestPartySingleton::Instance()->isLimitedArenaDefenceDeck ? "defence" : "offence";
  auto rows = DeckCardsOfTerm(termId, deckType, res.DeckCardDataList, res.DeckData);
  for (const auto& stored : LimitedArenaDeckCardDataModelRepository::Instance()->allRecordList()) {
    // Rows of other terms are not carried over and vanish with the replacement below. With termId
    // 7, a stored row of term 6 is dropped, and one of term 7 stays unless the edited deck took
    // its place.
    if (stored->limitedArenaMstId == termId) AppendUnlessPlaceTaken(rows, stored);
  }
  LimitedArenaDeckCardDataModelRepository::Instance()->ReplaceAll(rows);
  ArenaCardLocks::UpdateLimitedArenaDeckData(termId);
  ExUserDeckDataModelRepository::Instance()->InsertOrReplace(res.ExDeckData);
}

}  // namespace

void LimitedArenaApi::GetEventData(const OnSuccess<LimitedArenaTopRes>& onSuccess, const OnError& onError) {
  AppMsgPackDataApi::Post(Endpoints::LimitedArenaCupData, LimitedArenaTopReq{}, WithHook(StoreTop, onSuccess), onError);
}

void LimitedArenaApi::SetDeckData(const OnSuccess<LimitedArenaEditDeckRes>& onSuccess, const OnError& onError,
                                  int limitedArenaMstId, const Shared<DeckDataRecord>& deckData,
                                  const SharedList<DeckUnitDataRecord>& deckUnitDataList,
                                  const SharedList<DeckCardDataRecord>& deckCardDataList,
                                  const Shared<ExUserDeckDataRecord>& exDeckData) {
  // The term is captured by value, so the hook does not depend on this call's frame. It is not
  // part of the request below and serves only to label the stored rows.
  const auto hook = [limitedArenaMstId](const LimitedArenaEditDeckRes& res) {
    StoreEditedDeck(limitedArenaMstId, res);
  };
  const LimitedArenaEditDeckReq request{.DeckData = deckData,
                                        .DeckUnitDataList = deckUnitDataList,
                                        .DeckCardDataList = deckCardDataList,
                                        .ExDeckData = exDeckData};
  AppMsgPackDataApi::Post(Endpoints::LimitedArenaEditDeck, request, WithHook(hook, onSuccess), onError);
}

void LimitedArenaApi::StartBattle(const OnSuccess<LimitedArenaBattleRes>& onSuccess, const OnError& onError,
                                  int64_t limitedArenaBattleDataId) {
  const LimitedArenaBattleReq request{.limitedArenaBattleDataId = limitedArenaBattleDataId};
  AppMsgPackDataApi::Post(Endpoints::LimitedArenaBattle, request, onSuccess, onError);
}

// Unlike the challenge cup's Finish, this has no hook: rewards or standings in the answer are the
// caller's to handle. The status goes to the server and also selects the network failure handler.
void LimitedArenaApi::FinishBattle(const OnSuccess<LimitedArenaResultRes>& onSuccess, const OnError& onError,
                                   int64_t limitedArenaBattleDataId, ArenaBattleStatus status, int playerAliveUnitNum,
                                   int opponentAliveUnitNum) {
  const LimitedArenaResultReq request{.limitedArenaBattleDataId = limitedArenaBattleDataId,
                                      .status = status,
                                      .playerAliveUnitNum = playerAliveUnitNum,
                                      .opponentAliveUnitNum = opponentAliveUnitNum};
  AppMsgPackDataApi::Post(Endpoints::LimitedArenaBattleResult, request, onSuccess, onError,
                          OfferRetryIfDecided(status));
}

void LimitedArenaApi::Reward(const OnSuccess<LimitedArenaRewardRes>& onSuccess, const OnError& onError) {
  AppMsgPackDataApi::Post(Endpoints::LimitedArenaReward, LimitedArenaRewardReq{}, onSuccess, onError);
}

void LimitedArenaApi::Ranking(const OnSuccess<LimitedArenaRankingRes>& onSuccess, const OnError& onError,
                              int limitedArenaMstId) {
  AppMsgPackDataApi::Post(Endpoints::LimitedArenaRanking,
                          LimitedArenaRankingReq{.limitedArenaMstId = limitedArenaMstId}, onSuccess, onError);
}

}  // namespace Lumo
