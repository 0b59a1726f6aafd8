/*
 * Posts the raid requests and stores what some replies bring back: user data after a finished
 * battle, rewards, and decks. The read calls pass the caller's three callbacks straight to Post.
 * Starting and finishing a battle use the retry offer for network failures and take down the small
 * loading indicator on success. The two deck calls share StoreDeck, so the deck, its units and its
 * cards are written together. No state is kept between calls, and the caller passes the battle id
 * each time.
 */
#include "api/endpoints/raid_api.h"

#include "api/app_msg_pack_data_api.h"
#include "api/endpoints/response_hooks.h"
#include "api/retry_manager.h"
#include "core/debug.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"

namespace Lumo {

void RaidApi::GetRaidUserChallengeDataList(const OnSuccess<RaidUserChallengeDataListRes>& onSuccess,
                                           const OnError& onError, const OnNetworkError& onNetworkError) {
  AppMsgPackDataApi::Post(Endpoints::GetRaidUserChallengeDataList, RaidUserChallengeDataListReq{}, onSuccess, onError,
                          onNetworkError);
}

void RaidApi::GetRaidTopData(const OnSuccess<RaidTopDataRes>& onSuccess, const OnError& onError,
                             const OnNetworkError& onNetworkError, int tabType) {
  AppMsgPackDataApi::Post(Endpoints::GetRaidTopData, RaidTopDataReq{.tabType = tabType}, onSuccess, onError,
                          onNetworkError);
}

void RaidApi::GetRaidBattleDetailData(const OnSuccess<RaidBattleDetailDataRes>& onSuccess, const OnError& onError,
                                      const OnNetworkError& onNetworkError, int64_t raidBattleDataId) {
  AppMsgPackDataApi::Post(Endpoints::GetRaidBattleDetailData,
                          RaidBattleDetailDataReq{.raidBattleDataId = raidBattleDataId}, onSuccess, onError,
                          onNetworkError);
}

void RaidApi::SendRaidBattleRescue(const OnSuccess<SendRaidBattleRescueRes>& onSuccess, const OnError& onError,
                                   int64_t raidBattleDataId, int target) {
  const SendRaidBattleRescueReq request{.raidBattleDataId = raidBattleDataId, .target = target};
  // No network handler is passed, so unlike starting or finishing a battle, this call does not ask
  // for the retry offer itself.
  AppMsgPackDataApi::Post(Endpoints::SendRaidBattleRescue, request, onSuccess, onError);
}

void RaidApi::RaidBattleStart(const OnSuccess<StartRaidBattleRes>& onSuccess, const OnError& onError,
                              int64_t raidBattleDataId, int raidStageMstId, int cp) {
  // The hook leaves the reply untouched, so the start data is the caller's to use in onSuccess.
  const auto hook = [](const StartRaidBattleRes&) { HideMiniLoading(); };
  const StartRaidBattleReq request{.raidBattleDataId = raidBattleDataId, .raidStageMstId = raidStageMstId, .cp = cp};
  AppMsgPackDataApi::Post(Endpoints::StartRaidBattle, request, WithHook(hook, onSuccess), onError,
                          &RetryManager::OfferRetry);
}

void RaidApi::FinishRaidBattle(const OnSuccess<FinishRaidBattleRes>& onSuccess, const OnError& onError,
                               int64_t raidBattleDataId, const std::vector<int>& addDamageList, bool isDefeat, int cp) {
  // The lambda captures nothing, so it can run after this method has returned and its parameters
  // are gone.
  const auto hook = [](const FinishRaidBattleRes& res) {
    HideMiniLoading();
    // Replaces the local user record with the server's, so values changed by the battle need no
    // separate fetch.
    UserDataModelRepository::Instance()->InsertOrReplace(res.userData);
  };
  // isDefeat is sent just as the caller gives it. It is not worked out from addDamageList, so the
  // caller must keep the two consistent.
  const FinishRaidBattleReq request{
      .raidBattleDataId = raidBattleDataId, .addDamageList = addDamageList, .isDefeat = isDefeat, .cp = cp};
  AppMsgPackDataApi::Post(Endpoints::FinishRaidBattle, request, WithHook(hook, onSuccess), onError,
                          &RetryManager::OfferRetry);
}

void RaidApi::ReceiveRaidBattleReward(const OnSuccess<RaidBattleRewardRes>& onSuccess, const OnError& onError,
                                      int64_t raidBattleDataId) {
  // Written before the request goes out, so the id is in the log even if the call fails.
  Debug::LogWarning("_raidBattleDataId : " + std::to_string(raidBattleDataId));
  const auto hook = [](const RaidBattleRewardRes& res) {
    // The rewards are saved first, and the cards among them are marked as new after that.
    UserInventoryManager::Instance()->SaveObtainedStuffs(res.rewardItemList);
    // rewardItemList may be null, and reading cardDataList through it would then crash, hence the
    // check.
    if (res.rewardItemList) UserInventoryManager::Instance()->MarkAsNewCard(res.rewardItemList->cardDataList);
  };
  AppMsgPackDataApi::Post(Endpoints::ReceiveRaidBattleReward, RaidBattleRewardReq{.raidBattleDataId = raidBattleDataId},
                          WithHook(hook, onSuccess), onError);
}

void RaidApi::InitializeRaidDeck(const OnSuccess<RaidInitDeckRes>& onSuccess, const OnError& onError, int raidMstId) {
  // The three parts arrive in one reply and go to StoreDeck in the order deck, units, cards, which
  // differs from the order of the parameters in a few other places, so check the types when
  // changing it.
  const auto hook = [](const RaidInitDeckRes& res) {
    StoreDeck(res.DeckData, res.DeckUnitDataList, res.DeckCardDataList);
  };
  AppMsgPackDataApi::Post(Endpoints::InitializeRaidDeck, RaidInitDeckReq{.raidMstId = raidMstId},
                          WithHook(hook, onSuccess), onError);
}

void RaidApi::EditDeck(const OnSuccess<EditDeckRes>& onSuccess, const OnError& onError,
                       const Shared<DeckDataRecord>& deckData, const SharedList<DeckUnitDataRecord>& deckUnitData,
                       const SharedList<DeckCardDataRecord>& deckCardData) {
  // What gets stored is the deck in the reply, not the one that was sent. Until a successful reply
  // arrives, this method leaves the local deck tables unchanged, so a refused edit needs no undo
  // here.
  const auto hook = [](const EditDeckRes& res) { StoreDeck(res.DeckData, res.DeckUnitDataList, res.DeckCardDataList); };
  // The request holds the three arguments as they came in, with no check here that the units and
  // cards belong to the deck.
  const EditDeckReq request{.DeckData = deckData, .DeckUnitData = deckUnitData, .DeckCardData = deckCardData};
  AppMsgPackDataApi::Post(Endpoints::EditDeck, request, WithHook(hook, onSuccess), onError);
}

}  // namespace Lumo
