// Server calls for the regular arena.
#pragma once

#include "api/callbacks.h"
#include "api/records/pvp_records.h"

namespace Lumo {

// Static calls for a whole arena battle: match, start, then result or quit, using the same battle
// id. Some of them also update local repositories on success, as noted on each method.
class PvpApi {
 public:
  using BattleStatus = ArenaBattleStatus;

  static constexpr const char* PvpDataUrl = Endpoints::PvpData.path;
  static constexpr const char* PvpUserDataUrl = Endpoints::PvpUserData.path;
  static constexpr const char* PvpBattleUrl = Endpoints::PvpBattle.path;
  static constexpr const char* PvpResultUrl = Endpoints::PvpResult.path;
  static constexpr const char* PvpRewardUrl = Endpoints::PvpReward.path;
  static constexpr const char* PvpQuitBattleUrl = Endpoints::PvpQuitBattle.path;
  static constexpr const char* PvpMainDeckUrl = Endpoints::PvpMainDeck.path;
  static constexpr const char* PvpEditDeckUrl = Endpoints::PvpEditDeck.path;
  static constexpr const char* PvpIsOpenUrl = Endpoints::PvpIsOpen.path;
  static constexpr const char* PvpMatchingUrl = Endpoints::PvpMatching.path;
  static constexpr const char* PvpReMatchingUrl = Endpoints::PvpReMatching.path;

  // Pass -1 as pvpDataId for the current season; GetPvpUserData, PvpMatch and PvpReward accept it
  // too.
  static void GetPvpDataList(const OnSuccess<PvpDataRes>& onSuccess, const OnError& onError, int pvpDataId);
  // With save true the answer replaces the stored arena record; with false it goes to onSuccess
  // alone.
  static void GetPvpUserData(const OnSuccess<PvpUserDataRes>& onSuccess, const OnError& onError, bool save,
                             int pvpDataId);
  // pvpBattleDataId matters only when rematch is true, so any value will do for a new match.
  static void PvpMatch(const OnSuccess<PvpMatchingRes>& onSuccess, const OnError& onError, int64_t pvpBattleDataId,
                       int pvpDataId, bool rematch, const OnNetworkError& onNetworkError = {});
  // Takes the season's own id, which is sent unchanged. The deck is named by id, so it must be
  // saved before the battle starts.
  static void PvpBattleStart(const OnSuccess<PvpBattleRes>& onSuccess, const OnError& onError, int64_t pvpBattleDataId,
                             int pvpDataId, int deckDataId);
  // On success the gained friend points are already added to the stored user record.
  static void PvpResultBattle(const OnSuccess<PvpResultRes>& onSuccess, const OnError& onError, int64_t pvpBattleDataId,
                              ArenaBattleStatus status, int exAttackCount);
  static void PvpReward(const OnSuccess<PvpRewardRes>& onSuccess, const OnError& onError, int pvpDataId);
  // Reports just the battle id, without a status or attack count, and changes no local data.
  static void PvpQuitBattle(int64_t pvpBattleDataId, const OnSuccess<PvpQuitBattleRes>& onSuccess,
                            const OnError& onError = {});
  // Writes the received decks to the deck repositories, including their EX decks and formations.
  static void GetMainDeckData(const OnSuccess<PvpDeckDataListRes>& onSuccess, const OnError& onError = {});
  // The four parts of the deck are sent in one request, and the stored copy is updated from the
  // answer.
  static void SetDeckDataList(const OnSuccess<PvpDeckDataSetRes>& onSuccess, const OnError& onError,
                              const Shared<DeckDataRecord>& deckData,
                              const SharedList<DeckUnitDataRecord>& deckUnitData,
                              const SharedList<DeckCardDataRecord>& deckCardData,
                              const Shared<ExUserDeckDataRecord>& exDeckData);
  static void IsOpenPvp(const OnSuccess<PvpIsOpenRes>& onSuccess, const OnError& onError = {});
};

}  // namespace Lumo
