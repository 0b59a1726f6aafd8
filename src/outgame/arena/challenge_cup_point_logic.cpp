/*
 * Works out the cup's points for a win from the two ranks, the streak and the battles fought,
 * keeping no state between calls.
 */
#include "outgame/arena/challenge_cup_point_logic.h"

#include "base/seq.h"
#include "data/master/challenge_cup_repositories.h"
#include "outgame/arena/pvp_rank_logic.h"

namespace Lumo {

int ChallengeCupPointLogic::GetWinPoint(const std::string& playerRank, const std::string& opponentRank) {
  const int difference = PvpRankLogic::GetRankDifference(playerRank, opponentRank);
  if (difference >= 1) return BattlePointWinHigherRank;
  return difference == 0 ? BattlePointWin : BattlePointWinLowerRank;
}

int ChallengeCupPointLogic::GetConsecutiveBonusPoint(int consecutiveVictories) {
  const auto rows =
      seq::SortedByDescending(ChallengeCupConsecutiveVictoryBonusMstModelRepository::Instance()->allRecordList(),
                              [](const auto& row) { return row->consecutiveVictories; });
  // With thresholds of 10, 5 and 3, a streak of 7 passes over 10 and takes 5. A streak below the
  // smallest threshold finds no row and earns 0.
  const auto row = seq::Find(rows, [&](const auto& row) { return row->consecutiveVictories <= consecutiveVictories; });
  return row ? row->pointBonus : 0;
}

bool ChallengeCupPointLogic::IsBoostBonus(int battleCount) { return battleCount < BoostBonusCount; }

int ChallengeCupPointLogic::GetBoostBonus(int battleCount, int baseWinPoint) {
  return IsBoostBonus(battleCount) ? baseWinPoint : 0;
}

}  // namespace Lumo
