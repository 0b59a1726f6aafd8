/*
 * Sends the challenge cup calls: event data, decks, ranking, quitting a battle and rewards.
 * GetEventData and SetDeckData attach a hook that updates the local stores and the arena card
 * locks before the caller's onSuccess runs. The remaining calls store nothing here, so their
 * answers live only as long as the caller keeps them. Saving a deck is the involved path: the rows
 * of the answer are merged with the stored rows of the same cup, and the result replaces the whole
 * repository.
 */
#include "api/endpoints/challenge_cup_api.h"

#include "api/app_msg_pack_data_api.h"
#include "api/endpoints/response_hooks.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/player/arena_card_locks.h"
#include "data/player/arena_repositories.h"
#include "data/player/deck_repositories.h"

namespace Lumo {
namespace {

// Rows from the answer win, and stored rows fill the places left over. Say cup 7 has stored rows
// in places 3 and 4, and the answer brings 1, 2 and 3: the result holds the new 1, 2 and 3 and the
// old 4. Rows of another cup are not carried over, so the repository ends up with this cup alone.
void StoreCupDeck(int cupId, const ChallengeCupDeckDataEditRes& res) {
  auto rows = AsModeDeckCards<ChallengeCupDeckCardDataRecord>(res.DeckCardDataList, res.DeckData);
  // The conversion is not told the cup, so it is stamped here. Without it, the filter below would
  // not find these rows at the next save.
  for (const auto& row : rows) row->challengeCupMstId = cupId;
  for (const auto& stored : ChallengeCupDeckCardDataRepository::Instance()->allRecordList()) {
    if (stored->challengeCupMstId == cupId) AppendUnlessPlaceTaken(rows, stored);
  }
  // This must follow the loop, which still reads the rows that are replaced here.
  ChallengeCupDeckCardDataRepository::Instance()->ReplaceAll(rows);
  ArenaCardLocks::UpdateChallengeCupCardData(cupId, res);
  ExUserDeckDataModelRepository::Instance()->InsertOrReplace(res.ExDeckData);
}

}  // namespace

void ChallengeCupApi::GetEventData(const OnSuccess<ChallengeCupUserDataRes>& onSuccess, const OnError& onError,
                                   int challengeCupMstId, const OnNetworkError& onNetworkError) {
  // The rules are replaced as a whole, so the repository holds those of the cup asked for last.
  const auto hook = [](const ChallengeCupUserDataRes& res) {
    ChallengeCupRuleMstRepository::Instance()->ReplaceAll(res.ChallengeCupRuleMstList);
    ArenaCardLocks::UpdateChallengeCupCardDataByMst(res.ChallengeCupMst);
  };
  AppMsgPackDataApi::Post(Endpoints::ChallengeCupData, ChallengeCupUserDataReq{.challengeCupMstId = challengeCupMstId},
                          WithHook(hook, onSuccess), onError, onNetworkError);
}

// The two GetDeckData overloads differ in the response their onSuccess takes, and that type
// selects the endpoint: this one reads the main deck, the other the deck for editing.
void ChallengeCupApi::GetDeckData(const OnSuccess<ChallengeCupDeckDataListRes>& onSuccess, const OnError& onError,
                                  int challengeCupMstId, const OnNetworkError& onNetworkError) {
  AppMsgPackDataApi::Post(Endpoints::ChallengeCupMainDeck,
                          ChallengeCupUserDataReq{.challengeCupMstId = challengeCupMstId}, onSuccess, onError,
                          onNetworkError);
}

void ChallengeCupApi::GetDeckData(const OnSuccess<ChallengeCupDeckDataEditListRes>& onSuccess, const OnError& onError,
                                  int challengeCupMstId) {
  AppMsgPackDataApi::Post(Endpoints::ChallengeCupMainDeckForEdit,
                          ChallengeCupUserDataReq{.challengeCupMstId = challengeCupMstId}, onSuccess, onError);
}

void ChallengeCupApi::SetDeckData(const OnSuccess<ChallengeCupDeckDataEditRes>& onSuccess, const OnError& onError,
                                  int challengeCupMstId, const Shared<DeckDataRecord>& deckData,
                                  const SharedList<DeckUnitDataRecord>& deckUnitDataList,
                                  const SharedList<DeckCardDataRecord>& deckCardDataList,
                                  const Shared<ExUserDeckDataRecord>& exDeckData) {
  // What gets stored is the deck in the server's answer, not the lists passed in. The cup's id is
  // captured from the call to mark the rows.
  const auto hook = [challengeCupMstId](const ChallengeCupDeckDataEditRes& res) {
    StoreCupDeck(challengeCupMstId, res);
  };
  const ChallengeCupDeckDataSetReq request{.challengeCupMstId = challengeCupMstId,
                                           .DeckData = deckData,
                                           .DeckUnitDataList = deckUnitDataList,
                                           .DeckCardDataList = deckCardDataList,
                                           .ExDeckData = exDeckData};
  AppMsgPackDataApi::Post(Endpoints::ChallengeCupEditDeck, request, WithHook(hook, onSuccess), onError);
}

void ChallengeCupApi::Ranking(const OnSuccess<ChallengeCupRankRes>& onSuccess, const OnError& onError,
                              int challengeCupMstId) {
  AppMsgPackDataApi::Post(Endpoints::ChallengeCupRank, ChallengeCupUserDataReq{.challengeCupMstId = challengeCupMstId},
                          onSuccess, onError);
}

// Names the battle by its own id, where the other calls take the cup's.
void ChallengeCupApi::QuitBattle(int64_t challengeCupBattleDataId, const OnSuccess<PvpQuitBattleRes>& onSuccess,
                                 const OnError& onError) {
  const ChallengeCupBattleReq request{.challengeCupBattleDataId = challengeCupBattleDataId};
  AppMsgPackDataApi::Post(Endpoints::ChallengeCupBattleQuit, request, onSuccess, onError);
}

// Nothing of the answer is written to the player's stores here; onSuccess has to keep whatever is
// needed later.
void ChallengeCupApi::Reward(const OnSuccess<ChallengeCupRewardRes>& onSuccess, const OnError& onError,
                             int challengeCupMstId) {
  AppMsgPackDataApi::Post(Endpoints::ChallengeCupReward,
                          ChallengeCupUserDataReq{.challengeCupMstId = challengeCupMstId}, onSuccess, onError);
}

}  // namespace Lumo
