// Server calls for raids.
#pragma once

#include "api/callbacks.h"
#include "api/records/raid_records.h"

namespace Lumo {

// Covers a raid from its overview to its reward: listing challenges, showing details, calling for
// rescue, starting and finishing the battle, collecting the reward, and setting up or editing the
// deck. The 64-bit raidBattleDataId ties together the calls about one battle. Callbacks come first
// in the parameter lists, followed by the request's own values.
class RaidApi {
 public:
  static constexpr const char* GetRaidUserChallengeDataListUrl = Endpoints::GetRaidUserChallengeDataList.path;
  static constexpr const char* GetRaidTopDataUrl = Endpoints::GetRaidTopData.path;
  static constexpr const char* GetRaidBattleDetailDataUrl = Endpoints::GetRaidBattleDetailData.path;
  static constexpr const char* SendRaidBattleRescueUrl = Endpoints::SendRaidBattleRescue.path;
  // The endpoint is StartRaidBattle but the method that posts to it is RaidBattleStart, so a
  // search for one name misses the other.
  static constexpr const char* StartRaidBattleUrl = Endpoints::StartRaidBattle.path;
  static constexpr const char* FinishRaidBattleUrl = Endpoints::FinishRaidBattle.path;
  static constexpr const char* ReceiveRaidBattleRewardUrl = Endpoints::ReceiveRaidBattleReward.path;
  static constexpr const char* InitializeRaidDeckUrl = Endpoints::InitializeRaidDeck.path;
  static constexpr const char* EditDeckUrl = Endpoints::EditDeck.path;

  static void GetRaidUserChallengeDataList(const OnSuccess<RaidUserChallengeDataListRes>& onSuccess,
                                           const OnError& onError = {}, const OnNetworkError& onNetworkError = {});
  // tabType has no default, so both error callbacks must be written out before it.
  static void GetRaidTopData(const OnSuccess<RaidTopDataRes>& onSuccess, const OnError& onError,
                             const OnNetworkError& onNetworkError, int tabType);
  static void GetRaidBattleDetailData(const OnSuccess<RaidBattleDetailDataRes>& onSuccess, const OnError& onError,
                                      const OnNetworkError& onNetworkError, int64_t raidBattleDataId);
  static void SendRaidBattleRescue(const OnSuccess<SendRaidBattleRescueRes>& onSuccess, const OnError& onError,
                                   int64_t raidBattleDataId, int target);
  // Takes no network-error callback, as the implementation always supplies the retry offer.
  // FinishRaidBattle does the same.
  static void RaidBattleStart(const OnSuccess<StartRaidBattleRes>& onSuccess, const OnError& onError,
                              int64_t raidBattleDataId, int raidStageMstId, int cp);
  // The damage list is copied or read from a const reference, so the caller's vector is not
  // changed.
  static void FinishRaidBattle(const OnSuccess<FinishRaidBattleRes>& onSuccess, const OnError& onError,
                               int64_t raidBattleDataId, const std::vector<int>& addDamageList, bool isDefeat, int cp);
  // On success the rewards are already put into the user's inventory by the implementation, so a
  // caller should not store them again.
  static void ReceiveRaidBattleReward(const OnSuccess<RaidBattleRewardRes>& onSuccess, const OnError& onError,
                                      int64_t raidBattleDataId);
  static void InitializeRaidDeck(const OnSuccess<RaidInitDeckRes>& onSuccess, const OnError& onError, int raidMstId);
  // Callers should read the edited deck from the reply or the repositories, since the server's
  // version is what gets stored.
  static void EditDeck(const OnSuccess<EditDeckRes>& onSuccess, const OnError& onError,
                       const Shared<DeckDataRecord>& deckData, const SharedList<DeckUnitDataRecord>& deckUnitData,
                       const SharedList<DeckCardDataRecord>& deckCardData);
};

}  // namespace Lumo
