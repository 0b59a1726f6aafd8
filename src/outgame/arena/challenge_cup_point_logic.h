// The cup's points for a win, as the client works them out before a battle: the estimate on each opponent and the
// streak bonus beside the streak count. The server counts the points that stand.
#pragma once

#include <string>

namespace Lumo {

class ChallengeCupPointLogic {
 public:
  static constexpr int BattlePointWinHigherRank = 25;
  static constexpr int BattlePointWin = 20;
  static constexpr int BattlePointWinLowerRank = 15;
  static constexpr int BoostBonusCount = 10;

  static int GetWinPoint(const std::string& playerRank, const std::string& opponentRank);
  // The bonus of the largest threshold that the streak reaches; the first row of equal thresholds wins.
  static int GetConsecutiveBonusPoint(int consecutiveVictories);
  static bool IsBoostBonus(int battleCount);
  // The season's first battles earn the base points twice.
  static int GetBoostBonus(int battleCount, int baseWinPoint);
};

}  // namespace Lumo
