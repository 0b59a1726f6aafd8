// Server calls for the challenge cup.
#pragma once

#include "api/callbacks.h"
#include "api/records/challenge_cup_records.h"
#include "api/records/pvp_records.h"

namespace Lumo {

// Stateless front for the cup's endpoints: the methods are static, the class holds nothing but
// constant paths, and results come back through the callbacks passed in. Cup ids are int and
// battle ids int64_t, and the two often sit side by side in differing order, so a swapped pair
// still compiles through implicit conversion. Check the order against the declaration at every
// call.
class ChallengeCupApi {
 public:
  // These paths are read from the Endpoints constants at compile time, so a path here cannot drift
  // from the endpoint it names. Match posts to ChallengeCupMatch or ChallengeCupRematch, and
  // neither of those has a constant in this list; ChallengeCupMatching and ChallengeCupRematching
  // are different endpoints.
  static constexpr const char* challenge_cup_data_url = Endpoints::ChallengeCupData.path;
  static constexpr const char* challenge_cup_main_deck_url = Endpoints::ChallengeCupMainDeck.path;
  static constexpr const char* challenge_cup_edit_deck_url = Endpoints::ChallengeCupEditDeck.path;
  static constexpr const char* get_opponent_user_list_url = Endpoints::ChallengeCupGetOpponentUserList.path;
  static constexpr const char* rematching_url = Endpoints::ChallengeCupRematching.path;
  static constexpr const char* matching_url = Endpoints::ChallengeCupMatching.path;
  static constexpr const char* battle_url = Endpoints::ChallengeCupBattle.path;
  static constexpr const char* battle_result_url = Endpoints::ChallengeCupBattleResult.path;
  static constexpr const char* challenge_cup_rank_url = Endpoints::ChallengeCupRank.path;
  static constexpr const char* battle_quit_url = Endpoints::ChallengeCupBattleQuit.path;
  static constexpr const char* reward_url = Endpoints::ChallengeCupReward.path;

  static void GetEventData(const OnSuccess<ChallengeCupUserDataRes>& onSuccess, const OnError& onError,
                           int challengeCupMstId, const OnNetworkError& onNetworkError = {});
  static void GetDeckData(const OnSuccess<ChallengeCupDeckDataListRes>& onSuccess, const OnError& onError,
                          int challengeCupMstId, const OnNetworkError& onNetworkError = {});
  // Same name as the overload above but another response type. A call with three arguments fits
  // both by count, so the type of onSuccess decides which one is meant. This one takes no network
  // error callback.
  static void GetDeckData(const OnSuccess<ChallengeCupDeckDataEditListRes>& onSuccess, const OnError& onError,
                          int challengeCupMstId);
  static void SetDeckData(const OnSuccess<ChallengeCupDeckDataEditRes>& onSuccess, const OnError& onError,
                          int challengeCupMstId, const Shared<DeckDataRecord>& deckData,
                          const SharedList<DeckUnitDataRecord>& deckUnitDataList,
                          const SharedList<DeckCardDataRecord>& deckCardDataList,
                          const Shared<ExUserDeckDataRecord>& exDeckData);
  // From here to MatchOpponentUser the ids come first and the callbacks last, which lets onError
  // be left out.
  static void GetOpponentUserList(int challengeCupMstId, const OnSuccess<ChallengeCupGetOpponentListRes>& onSuccess,
                                  const OnError& onError = {});
  static void RematchingOpponentUserList(int challengeCupMstId, int64_t challengeCupBattleDataId,
                                         const OnSuccess<ChallengeCupGetOpponentListRes>& onSuccess,
                                         const OnError& onError = {});
  static void MatchOpponentUser(int challengeCupMstId, int64_t challengeCupBattleDataId, int opponentUserId,
                                const OnSuccess<ChallengeCupMatchRes>& onSuccess, const OnError& onError = {});
  // The battle id matters only when rematch is true. It stands before the cup id, the reverse of
  // Battle.
  static void Match(const OnSuccess<ChallengeCupMatchRes>& onSuccess, const OnError& onError,
                    int64_t challengeCupBattleDataId, int challengeCupMstId, bool rematch);
  static void Battle(const OnSuccess<ChallengeCupBattleRes>& onSuccess, const OnError& onError, int challengeCupMstId,
                     int64_t challengeCupBattleDataId, int challengeCupUserDeckDataId);
  // The status is more than data for the server: it also decides how a network failure is handled.
  static void Finish(const OnSuccess<ChallengeCupResultRes>& onSuccess, const OnError& onError,
                     int64_t challengeCupBattleDataId, ArenaBattleStatus status, int exAttackCount);
  static void Ranking(const OnSuccess<ChallengeCupRankRes>& onSuccess, const OnError& onError, int challengeCupMstId);
  static void QuitBattle(int64_t challengeCupBattleDataId, const OnSuccess<PvpQuitBattleRes>& onSuccess,
                         const OnError& onError = {});
  static void Reward(const OnSuccess<ChallengeCupRewardRes>& onSuccess, const OnError& onError, int challengeCupMstId);
};

}  // namespace Lumo
