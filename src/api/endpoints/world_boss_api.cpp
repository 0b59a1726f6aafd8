/*
 * Posts the world boss requests and stores what the answers bring: decks, support deck cards,
 * rewards and the user record. Initializing a deck and saving one share StoreWorldBossDeck, so
 * both land in the repositories in the same way. Starting a battle and finishing it also match:
 * both hide the mini loading on success and hand network failures to RetryManager. The top data
 * and friend list calls store nothing.
 */
#include "api/endpoints/world_boss_api.h"

#include "api/app_msg_pack_data_api.h"
#include "api/endpoints/response_hooks.h"
#include "api/retry_manager.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"

namespace Lumo {
namespace {

// Fits an answer type that has the deck, unit, card and support card fields under these names.
// Support cards have a repository of their own, so they need a second step after StoreDeck.
template <class Res>
void StoreWorldBossDeck(const Res& res) {
  StoreDeck(res.deckData, res.deckUnitDataList, res.deckCardDataList);
  WorldBossSupportDeckCardDataModelRepository::Instance()->InsertOrReplaceByList(res.supportDeckCardDataList);
}

}  // namespace

void WorldBossApi::GetWorldBossTopData(const OnSuccess<WorldBossTopDataRes>& onSuccess, const OnError& onError,
                                       const OnNetworkError& onNetworkError) {
  AppMsgPackDataApi::Post(Endpoints::GetWorldBossTopData, WorldBossTopDataReq{}, onSuccess, onError, onNetworkError);
}

void WorldBossApi::InitializeWorldBossDeck(const OnSuccess<InitializeWorldBossDeckRes>& onSuccess,
                                           const OnError& onError, const OnNetworkError& onNetworkError,
                                           int worldBossMstId) {
  // In the hook below, the template argument is spelled out because it cannot be deduced from the
  // bare name of a function template.
  AppMsgPackDataApi::Post(Endpoints::InitializeWorldBossDeck,
                          InitializeWorldBossDeckReq{.worldBossMstId = worldBossMstId},
                          WithHook(StoreWorldBossDeck<InitializeWorldBossDeckRes>, onSuccess), onError, onNetworkError);
}

// What gets stored is the deck in the server's answer, not the one passed in, so a failed request
// leaves the local deck as it was.
void WorldBossApi::SetWorldBossDeckDataList(
    const OnSuccess<WorldBossDeckDataSetRes>& onSuccess, const OnError& onError, const Shared<DeckDataRecord>& deckData,
    const SharedList<DeckUnitDataRecord>& deckUnitData, const SharedList<DeckCardDataRecord>& deckCardData,
    const std::optional<SharedList<WorldBossSupportDeckCardDataRecord>>& supportDeckCardData) {
  // The support cards go in as an optional, so a missing list stays distinct from an empty one in
  // the request.
  const WorldBossDeckDataSetReq request{.DeckData = deckData,
                                        .DeckUnitData = deckUnitData,
                                        .DeckCardData = deckCardData,
                                        .SupportDeckCardData = supportDeckCardData};
  AppMsgPackDataApi::Post(Endpoints::WorldBossEditDeckData, request,
                          WithHook(StoreWorldBossDeck<WorldBossDeckDataSetRes>, onSuccess), onError);
}

ApiCall WorldBossApi::GetSupportDeckDataList(const OnSuccess<SupportDeckDataRes>& onSuccess, const OnError& onError,
                                             const OnNetworkError& onNetworkError) {
  // Replaces the whole support deck repository, whereas the deck calls above merge into it, so a
  // card the server no longer lists disappears here.
  const auto hook = [](const SupportDeckDataRes& res) {
    WorldBossSupportDeckCardDataModelRepository::Instance()->ReplaceAll(res.supportDeckCardDataList);
  };
  return AppMsgPackDataApi::Post(Endpoints::SupportDeckDataList, SupportDeckDataReq{}, WithHook(hook, onSuccess),
                                 onError, onNetworkError);
}

void WorldBossApi::GetWorldBossFriendDataList(int worldBossMstId, const OnSuccess<WorldBossFriendDataRes>& onSuccess,
                                              const OnError& onError, const OnNetworkError& onNetworkError) {
  AppMsgPackDataApi::Post(Endpoints::WorldBossFriendData, WorldBossFriendDataReq{.worldBossMstId = worldBossMstId},
                          onSuccess, onError, onNetworkError);
}

// Takes no network error handler: OfferRetry is passed in that place, so a caller cannot choose
// another.
void WorldBossApi::WorldBossBattleStart(const OnSuccess<StartWorldBossBattleRes>& onSuccess, const OnError& onError,
                                        int worldBossOpenDataId, int friendUserId) {
  const auto hook = [](const StartWorldBossBattleRes&) { HideMiniLoading(); };
  const StartWorldBossBattleReq request{.worldBossOpenDataId = worldBossOpenDataId, .friendUserId = friendUserId};
  AppMsgPackDataApi::Post(Endpoints::StartWorldBossBattle, request, WithHook(hook, onSuccess), onError,
                          &RetryManager::OfferRetry);
}

void WorldBossApi::FinishWorldBossBattle(const OnSuccess<FinishWorldBossBattleRes>& onSuccess, const OnError& onError,
                                         int64_t worldBossBattleDataId, int score, bool isEscape) {
  // Rewards go through the inventory manager and the user record straight to its repository, so
  // both stores are brought up to date from one answer.
  const auto hook = [](const FinishWorldBossBattleRes& res) {
    HideMiniLoading();
    UserInventoryManager::Instance()->SaveObtainedStuffs(res.rewardItemList);
    UserDataModelRepository::Instance()->InsertOrReplace(res.userData);
  };
  // An escape is reported through this same call, with isEscape sent next to the score. The battle
  // id is 64-bit, unlike the int open data id used at the start.
  const FinishWorldBossBattleReq request{
      .worldBossBattleDataId = worldBossBattleDataId, .score = score, .isEscape = isEscape};
  AppMsgPackDataApi::Post(Endpoints::FinishWorldBossBattle, request, WithHook(hook, onSuccess), onError,
                          &RetryManager::OfferRetry);
}

void WorldBossApi::ReceiveRankingReward(const OnSuccess<WorldBossRankingRewardRes>& onSuccess, const OnError& onError,
                                        int worldBossOpenDataId) {
  // Saves the rewards and leaves the stored user record alone, unlike FinishWorldBossBattle.
  const auto hook = [](const WorldBossRankingRewardRes& res) {
    UserInventoryManager::Instance()->SaveObtainedStuffs(res.rewardItemList);
  };
  AppMsgPackDataApi::Post(Endpoints::ReceiveRankingReward,
                          WorldBossRankingRewardReq{.worldBossOpenDataId = worldBossOpenDataId},
                          WithHook(hook, onSuccess), onError);
}

}  // namespace Lumo
