// Server calls for world bosses.
#pragma once

#include "api/callbacks.h"
#include "api/records/world_boss_records.h"

namespace Lumo {

class WorldBossApi {
 public:
  static constexpr const char* GetWorldBossTopDataUrl = "/api/world_boss/get_world_boss_top_data";
  static constexpr const char* InitializeWorldBossDeckUrl = "api/world_boss/deck/initialize_world_boss_deck";
  static constexpr const char* WorldBossEditDeckDataUrl = "/api/worldBoss/deck/edit_deck";
  static constexpr const char* SupportDeckDataListUrl = "/api/worldBoss/deck/get_support_deck_data_list";
  static constexpr const char* WorldBossFriendDataUrl = "/api/world_boss/battle/get_world_boss_friend_list";
  static constexpr const char* StartWorldBossBattleUrl = "/api/world_boss/battle/start_world_boss_battle";
  static constexpr const char* FinishWorldBossBattleUrl = "/api/world_boss/battle/finish_world_boss_battle";
  static constexpr const char* ReceiveRankingRewardUrl = "/api/WorldBoss/receive_ranking_reward";

  static void GetWorldBossTopData(const OnSuccess<WorldBossTopDataRes>& onSuccess, const OnError& onError = {},
                                  const OnNetworkError& onNetworkError = {});
  static void InitializeWorldBossDeck(const OnSuccess<InitializeWorldBossDeckRes>& onSuccess, const OnError& onError,
                                      const OnNetworkError& onNetworkError, int worldBossMstId);
  static void SetWorldBossDeckDataList(
      const OnSuccess<WorldBossDeckDataSetRes>& onSuccess, const OnError& onError,
      const Shared<DeckDataRecord>& deckData, const SharedList<DeckUnitDataRecord>& deckUnitData,
      const SharedList<DeckCardDataRecord>& deckCardData,
      const std::optional<SharedList<WorldBossSupportDeckCardDataRecord>>& supportDeckCardData);
  static ApiCall GetSupportDeckDataList(const OnSuccess<SupportDeckDataRes>& onSuccess, const OnError& onError = {},
                                        const OnNetworkError& onNetworkError = {});
  static void GetWorldBossFriendDataList(int worldBossMstId, const OnSuccess<WorldBossFriendDataRes>& onSuccess,
                                         const OnError& onError = {}, const OnNetworkError& onNetworkError = {});
  static void WorldBossBattleStart(const OnSuccess<StartWorldBossBattleRes>& onSuccess, const OnError& onError,
                                   int worldBossOpenDataId, int friendUserId);
  static void FinishWorldBossBattle(const OnSuccess<FinishWorldBossBattleRes>& onSuccess, const OnError& onError,
                                    int64_t worldBossBattleDataId, int score, bool isEscape);
  static void ReceiveRankingReward(const OnSuccess<WorldBossRankingRewardRes>& onSuccess, const OnError& onError,
                                   int worldBossOpenDataId);
};

}  // namespace Lumo
