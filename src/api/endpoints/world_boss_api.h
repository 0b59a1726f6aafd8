// Server calls for world bosses.
#pragma once

#include "api/callbacks.h"
#include "api/records/world_boss_records.h"

namespace Lumo {

// Declares the static calls around a world boss: its top data, deck setup, friend data, the start
// and end of a battle, and the ranking reward. The class holds no instance state; outcomes reach
// the caller through the callbacks passed in. GetSupportDeckDataList also returns an ApiCall,
// while the other methods return nothing.
class WorldBossApi {
 public:
  // These are compile-time aliases of the paths in Endpoints, so a path is edited there and the
  // names here follow.
  static constexpr const char* GetWorldBossTopDataUrl = Endpoints::GetWorldBossTopData.path;
  static constexpr const char* InitializeWorldBossDeckUrl = Endpoints::InitializeWorldBossDeck.path;
  static constexpr const char* WorldBossEditDeckDataUrl = Endpoints::WorldBossEditDeckData.path;
  static constexpr const char* SupportDeckDataListUrl = Endpoints::SupportDeckDataList.path;
  static constexpr const char* WorldBossFriendDataUrl = Endpoints::WorldBossFriendData.path;
  static constexpr const char* StartWorldBossBattleUrl = Endpoints::StartWorldBossBattle.path;
  static constexpr const char* FinishWorldBossBattleUrl = Endpoints::FinishWorldBossBattle.path;
  static constexpr const char* ReceiveRankingRewardUrl = Endpoints::ReceiveRankingReward.path;

  static void GetWorldBossTopData(const OnSuccess<WorldBossTopDataRes>& onSuccess, const OnError& onError = {},
                                  const OnNetworkError& onNetworkError = {});
  // The id comes last, and C++ allows default arguments only at the end of a parameter list, so
  // both error callbacks must be written out, as {} where none is wanted.
  static void InitializeWorldBossDeck(const OnSuccess<InitializeWorldBossDeckRes>& onSuccess, const OnError& onError,
                                      const OnNetworkError& onNetworkError, int worldBossMstId);
  // No list and an empty list are different values of supportDeckCardData, so pass std::nullopt
  // only when no list is meant.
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
  // The battle id is 64 bits wide, unlike the int worldBossOpenDataId that WorldBossBattleStart
  // takes; keeping it in an int could cut it short.
  static void FinishWorldBossBattle(const OnSuccess<FinishWorldBossBattleRes>& onSuccess, const OnError& onError,
                                    int64_t worldBossBattleDataId, int score, bool isEscape);
  static void ReceiveRankingReward(const OnSuccess<WorldBossRankingRewardRes>& onSuccess, const OnError& onError,
                                   int worldBossOpenDataId);
};

}  // namespace Lumo
