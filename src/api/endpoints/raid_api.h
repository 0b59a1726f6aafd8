// Server calls for raids.
#pragma once

#include "api/callbacks.h"
#include "api/records/raid_records.h"

namespace Lumo {

class RaidApi {
 public:
  static constexpr const char* GetRaidUserChallengeDataListUrl = "/api/raid/get_raid_user_challenge_data_list";
  static constexpr const char* GetRaidTopDataUrl = "/api/raid/get_raid_top_data";
  static constexpr const char* GetRaidBattleDetailDataUrl = "/api/raid/get_raid_battle_detail_data";
  static constexpr const char* SendRaidBattleRescueUrl = "/api/raid/send_raid_battle_rescue";
  static constexpr const char* StartRaidBattleUrl = "/api/raid/battle/start_raid_battle";
  static constexpr const char* FinishRaidBattleUrl = "/api/raid/battle/finish_raid_battle";
  static constexpr const char* ReceiveRaidBattleRewardUrl = "/api/raid/battle/receive_raid_battle_reward";
  static constexpr const char* InitializeRaidDeckUrl = "/api/raid/deck/initialize_raid_deck";
  static constexpr const char* EditDeckUrl = "/api/raid/deck/edit_deck";

  static void GetRaidUserChallengeDataList(const OnSuccess<RaidUserChallengeDataListRes>& onSuccess,
                                           const OnError& onError = {}, const OnNetworkError& onNetworkError = {});
  static void GetRaidTopData(const OnSuccess<RaidTopDataRes>& onSuccess, const OnError& onError,
                             const OnNetworkError& onNetworkError, int tabType);
  static void GetRaidBattleDetailData(const OnSuccess<RaidBattleDetailDataRes>& onSuccess, const OnError& onError,
                                      const OnNetworkError& onNetworkError, int64_t raidBattleDataId);
  static void SendRaidBattleRescue(const OnSuccess<SendRaidBattleRescueRes>& onSuccess, const OnError& onError,
                                   int64_t raidBattleDataId, int target);
  static void RaidBattleStart(const OnSuccess<StartRaidBattleRes>& onSuccess, const OnError& onError,
                              int64_t raidBattleDataId, int raidStageMstId, int cp);
  static void FinishRaidBattle(const OnSuccess<FinishRaidBattleRes>& onSuccess, const OnError& onError,
                               int64_t raidBattleDataId, const std::vector<int>& addDamageList, bool isDefeat, int cp);
  static void ReceiveRaidBattleReward(const OnSuccess<RaidBattleRewardRes>& onSuccess, const OnError& onError,
                                      int64_t raidBattleDataId);
  static void InitializeRaidDeck(const OnSuccess<RaidInitDeckRes>& onSuccess, const OnError& onError, int raidMstId);
  static void EditDeck(const OnSuccess<EditDeckRes>& onSuccess, const OnError& onError,
                       const Shared<DeckDataRecord>& deckData, const SharedList<DeckUnitDataRecord>& deckUnitData,
                       const SharedList<DeckCardDataRecord>& deckCardData);
};

}  // namespace Lumo
