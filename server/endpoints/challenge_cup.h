// What the challenge cup's handlers share: the running cup, the player's season in it and the computer opponents'
// seasons, and the ranking that the season ends in. The index is answered in challenge_cup.cpp, the lists of
// opponents in challenge_cup_match.cpp, the battles in challenge_cup_battle.cpp, the ranking and its reward in
// challenge_cup_ranking.cpp; the cup's parties are in arena_party.cpp.
#pragma once

#include "api/records/challenge_cup_records.h"
#include "base/record.h"
#include "server/frame/player.h"
#include "server/tables.h"

namespace Lumo::Server::ChallengeCup {

inline constexpr char kCupDeckType[] = "challengeCup";  // the type of the player's cup parties

enum MatchStatus { kListed = 0, kMatched = 1, kFought = 2, kWon = 3, kLost = 4, kReplaced = 5 };

// A cup whose ranking reward the player has received.
struct CupRewardReceipt {
  int challengeCupMstId = 0;
};
LUMO_RECORD(CupRewardReceipt, void, challengeCupMstId);

Shared<ChallengeCupMstRecord> RunningCup(Player& player);
bool IsBattlePeriod(Player& player, const ChallengeCupMstRecord& cup);
// The running cup, refused once its battles are over.
Shared<ChallengeCupMstRecord> CupToFight(Player& player, int challengeCupMstId);
// A computer player's standing in a cup: the cup matches within the player's rank.
Shared<ChallengeCupUserSeasonDataRecord> RivalSeason(const PvpOpponentRecord& rival, int challengeCupMstId,
                                                     const std::string& rank);
// A computer player's season points in a cup, a tenth of its arena points.
int RivalPointOf(const PvpOpponentRecord& rival);
// The place that season points earn among the computer players.
int RankingOf(Player& player, int point);
Shared<ChallengeCupUserSeasonDataRecord> Season(Player& player, int challengeCupMstId);
bool IsRewardReceived(Player& player, int challengeCupMstId);
Shared<ChallengeCupBattleData> MatchIn(Player& player, int64_t challengeCupBattleDataId, int status);
const PvpOpponentRecord& Rival(Player& player, int userId);

}  // namespace Lumo::Server::ChallengeCup
