// Server calls for the limited arena.
#pragma once

#include "api/callbacks.h"
#include "api/records/limited_arena_records.h"

namespace Lumo {

// Static calls for one arena mode. Loading the top data and editing a deck also change local
// repositories and card locks through their hooks, while the other calls leave local data as it
// is.
class LimitedArenaApi {
 public:
  static constexpr const char* limited_arena_cup_data_url = Endpoints::LimitedArenaCupData.path;
  static constexpr const char* limited_arena_edit_deck_url = Endpoints::LimitedArenaEditDeck.path;
  static constexpr const char* battle_url = Endpoints::LimitedArenaBattle.path;
  static constexpr const char* battle_result_url = Endpoints::LimitedArenaBattleResult.path;
  static constexpr const char* reward_url = Endpoints::LimitedArenaReward.path;
  static constexpr const char* ranking_url = Endpoints::LimitedArenaRanking.path;

  // Takes no term id; the term is learned from the season data in the answer. The later calls that
  // need limitedArenaMstId can take it from there.
  static void GetEventData(const OnSuccess<LimitedArenaTopRes>& onSuccess, const OnError& onError = {});
  // The term must be the one the deck belongs to, because stored rows of any other term are
  // discarded when the edit succeeds.
  static void SetDeckData(const OnSuccess<LimitedArenaEditDeckRes>& onSuccess, const OnError& onError,
                          int limitedArenaMstId, const Shared<DeckDataRecord>& deckData,
                          const SharedList<DeckUnitDataRecord>& deckUnitDataList,
                          const SharedList<DeckCardDataRecord>& deckCardDataList,
                          const Shared<ExUserDeckDataRecord>& exDeckData);
  static void StartBattle(const OnSuccess<LimitedArenaBattleRes>& onSuccess, const OnError& onError,
                          int64_t limitedArenaBattleDataId);
  // The two counts are both int, player first and opponent second, so a swap goes unnoticed by the
  // compiler.
  static void FinishBattle(const OnSuccess<LimitedArenaResultRes>& onSuccess, const OnError& onError,
                           int64_t limitedArenaBattleDataId, ArenaBattleStatus status, int playerAliveUnitNum,
                           int opponentAliveUnitNum);
  static void Reward(const OnSuccess<LimitedArenaRewardRes>& onSuccess, const OnError& onError = {});
  static void Ranking(const OnSuccess<LimitedArenaRankingRes>& onSuccess, const OnError& onError,
                      int limitedArenaMstId);
};

}  // namespace Lumo
