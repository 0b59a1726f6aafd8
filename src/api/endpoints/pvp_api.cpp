/*
 * Posts the arena requests, from season data and matching through battle start, result and reward
 * to the arena decks. Most calls just forward the caller's handlers. Those whose answers change
 * local data join a hook to onSuccess: the player's arena record, the friend points and the decks
 * are written to their repositories that way. The battle id ties a battle's calls together, as the
 * start, the result and the quit each send it.
 */
#include "api/endpoints/pvp_api.h"

#include "api/app_msg_pack_data_api.h"
#include "api/endpoints/response_hooks.h"
#include "data/player/arena_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_repositories.h"

namespace Lumo {
namespace {

// Callers pass -1 for the current season, which travels as 0.
PvpDataReq ForSeason(int pvpDataId, int64_t pvpBattleDataId = 0) {
  // Other ids pass unchanged: ForSeason(-1) gives {0, 0} and ForSeason(7, 55) gives {7, 55}. The
  // battle id defaults to 0 for requests that concern no particular battle.
  return {.pvpDataId = pvpDataId == -1 ? 0 : pvpDataId, .pvpBattleDataId = pvpBattleDataId};
}

// Shared by loading and editing decks, so both leave the same repositories filled. An arena deck
// is more than StoreDeck's three parts: the EX deck and the formation belong to it and are stored
// alongside.
void StoreArenaDeck(const PvpDeckDataSetRes& res) {
  StoreDeck(res.DeckData, res.DeckUnitDataList, res.DeckCardDataList);
  ExUserDeckDataModelRepository::Instance()->InsertOrReplace(res.ExDeckData);
  UserFormationDataModelRepository::Instance()->InsertOrReplace(res.FormationData);
}

// The finish's answer holds the friend points it gave, not the player's record: they are added to the record kept, as
// the server added them, for a finish that no arena screen follows (the title's, of a battle left decided).
void LearnFriendPoints(const PvpResultRes& res) {
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  // Without a stored user there is nothing to add to, and a zero or negative amount changes
  // nothing, so both cases leave the repository alone.
  if (!user || res.FriendPoint <= 0) return;
  // Works on a copy, so code still holding the stored record does not see it change underneath.
  auto learnt = MakeShared<UserDataRecord>(*user);
  // This adds rather than overwrites: 120 points and an answer of 10 give 130. It must run once
  // for each finish, or the points are counted twice.
  learnt->friendPoint += res.FriendPoint;
  UserDataModelRepository::Instance()->InsertOrReplace(learnt);
}

}  // namespace

void PvpApi::GetPvpDataList(const OnSuccess<PvpDataRes>& onSuccess, const OnError& onError, int pvpDataId) {
  AppMsgPackDataApi::Post(Endpoints::PvpData, ForSeason(pvpDataId), onSuccess, onError);
}

void PvpApi::GetPvpUserData(const OnSuccess<PvpUserDataRes>& onSuccess, const OnError& onError, bool save,
                            int pvpDataId) {
  // save is captured by value, so the hook does not depend on this method's arguments still being
  // alive when the answer arrives.
  const auto hook = [save](const PvpUserDataRes& res) {
    // Replaces the repository with this single record. Pass save as false when looking at a season
    // whose data should not displace the stored one.
    if (save) PvpDataModelRepository::Instance()->ReplaceAll({res.PvpUserData});
  };
  AppMsgPackDataApi::Post(Endpoints::PvpUserData, ForSeason(pvpDataId), WithHook(hook, onSuccess), onError);
}

void PvpApi::PvpMatch(const OnSuccess<PvpMatchingRes>& onSuccess, const OnError& onError, int64_t pvpBattleDataId,
                      int pvpDataId, bool rematch, const OnNetworkError& onNetworkError) {
  // A rematch names the earlier battle; a new match sends 0 whatever pvpBattleDataId holds. With
  // id 55, rematch true posts 55 to PvpReMatching, and rematch false posts 0 to PvpMatching.
  AppMsgPackDataApi::Post(rematch ? Endpoints::PvpReMatching : Endpoints::PvpMatching,
                          ForSeason(pvpDataId, rematch ? pvpBattleDataId : 0), onSuccess, onError, onNetworkError);
}

void PvpApi::PvpBattleStart(const OnSuccess<PvpBattleRes>& onSuccess, const OnError& onError, int64_t pvpBattleDataId,
                            int pvpDataId, int deckDataId) {
  // The season id is sent as given here, not passed through ForSeason.
  const PvpBattleReq request{.pvpBattleDataId = pvpBattleDataId, .pvpDataId = pvpDataId, .deckDataId = deckDataId};
  AppMsgPackDataApi::Post(Endpoints::PvpBattle, request, onSuccess, onError);
}

void PvpApi::PvpResultBattle(const OnSuccess<PvpResultRes>& onSuccess, const OnError& onError, int64_t pvpBattleDataId,
                             ArenaBattleStatus status, int exAttackCount) {
  // Runs on a successful answer: it hides the small loading sign and adds the friend points, so
  // callers should not add them again.
  const auto hook = [](const PvpResultRes& res) {
    HideMiniLoading();
    LearnFriendPoints(res);
  };
  const PvpResultReq request{.pvpBattleDataId = pvpBattleDataId, .status = status, .exAttackCount = exAttackCount};
  // The status is used twice: it is reported in the request and it also selects the retry rule
  // given to Post.
  AppMsgPackDataApi::Post(Endpoints::PvpResult, request, WithHook(hook, onSuccess), onError,
                          OfferRetryIfDecided(status));
}

void PvpApi::PvpReward(const OnSuccess<PvpRewardRes>& onSuccess, const OnError& onError, int pvpDataId) {
  AppMsgPackDataApi::Post(Endpoints::PvpReward, ForSeason(pvpDataId), onSuccess, onError);
}

void PvpApi::PvpQuitBattle(int64_t pvpBattleDataId, const OnSuccess<PvpQuitBattleRes>& onSuccess,
                           const OnError& onError) {
  AppMsgPackDataApi::Post(Endpoints::PvpQuitBattle, PvpQuitBattleReq{.pvpBattleDataId = pvpBattleDataId}, onSuccess,
                          onError);
}

void PvpApi::GetMainDeckData(const OnSuccess<PvpDeckDataListRes>& onSuccess, const OnError& onError) {
  const auto hook = [](const PvpDeckDataListRes& res) {
    // Each entry has the same shape as the answer to a deck edit, which lets one function store
    // both. An empty list stores nothing.
    for (const auto& deck : res.contentList) StoreArenaDeck(*deck);
  };
  AppMsgPackDataApi::Post(Endpoints::PvpMainDeck, PvpMainDeckDataReq{}, WithHook(hook, onSuccess), onError);
}

void PvpApi::SetDeckDataList(const OnSuccess<PvpDeckDataSetRes>& onSuccess, const OnError& onError,
                             const Shared<DeckDataRecord>& deckData, const SharedList<DeckUnitDataRecord>& deckUnitData,
                             const SharedList<DeckCardDataRecord>& deckCardData,
                             const Shared<ExUserDeckDataRecord>& exDeckData) {
  const PvpDeckDataSetReq request{
      .DeckData = deckData, .DeckUnitData = deckUnitData, .DeckCardData = deckCardData, .ExDeckData = exDeckData};
  // What gets stored is the deck in the server's answer, not the one submitted, so a refused edit
  // leaves the local deck as it was.
  AppMsgPackDataApi::Post(Endpoints::PvpEditDeck, request, WithHook(StoreArenaDeck, onSuccess), onError);
}

void PvpApi::IsOpenPvp(const OnSuccess<PvpIsOpenRes>& onSuccess, const OnError& onError) {
  AppMsgPackDataApi::Post(Endpoints::PvpIsOpen, PvpIsOpenReq{}, onSuccess, onError);
}

}  // namespace Lumo
