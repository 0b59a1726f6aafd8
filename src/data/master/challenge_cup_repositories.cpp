/*
 * Tells which challenge cup is running and how far along it is, and finds its rules, point
 * thresholds, rankings and rewards. Time checks read the server clock once per call and hold the
 * rows against that one instant. GetNextAchievedPointId and SortByMstId replace the cached rows
 * with a sorted list, so they also change the order that later queries see.
 */
#include "data/master/challenge_cup_repositories.h"

#include "api/server_time_utility.h"
#include "base/seq.h"
#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

ChallengeCupMstModelRepository::EVENT_TYPE ChallengeCupMstModelRepository::IsEventDo() {
  // One reading serves both the running test and the battle test, so the two cannot disagree about
  // the time.
  const DateTime now = ServerTimeUtility::Now();
  const auto cup = First([&](const Record& row) { return IsRunning(row, now); });
  if (!cup) return EVENT_TYPE::EVENT_CLOSE;
  // A cup can still be running after its battles end. If battles close at 12:00, 11:59 gives OPEN
  // and 12:00 gives BATTLE_CLOSE.
  return now < cup->closeBattleTime ? EVENT_TYPE::OPEN : EVENT_TYPE::BATTLE_CLOSE;
}

Shared<ChallengeCupMstRecord> ChallengeCupMstModelRepository::GetChallengeCupRecord() {
  const DateTime now = ServerTimeUtility::Now();
  return First([&](const Record& row) { return IsRunning(row, now); });
}

Shared<ChallengeCupMstRecord> ChallengeCupMstModelRepository::GetByChallengeCupMstId(int challengeCupMstId) {
  return First(&Record::challengeCupMstId, challengeCupMstId);
}

Shared<ChallengeCupMstRecord> ChallengeCupMstModelRepository::IsOpenEvent(int challengeCupMstId) {
  const DateTime now = ServerTimeUtility::Now();
  // A cup that exists but is not running gives null; GetByChallengeCupMstId finds it at any time.
  return First(&Record::challengeCupMstId, challengeCupMstId, [&](const Record& row) { return IsRunning(row, now); });
}

int ChallengeCupMstModelRepository::ChallengeCupReardItemMstId(int challengeCupMstId) {
  return ColumnOf(GetByChallengeCupMstId(challengeCupMstId), &Record::battleRewardItemMstId);
}

SharedList<ChallengeCupRuleMstRecord> ChallengeCupRuleMstRepository::GetRuleDataList(int challengeCupMstId) {
  return Where(&Record::challengeCupMstId, challengeCupMstId);
}

std::optional<SharedList<ChallengeCupPointAchievementMstRecord>>
ChallengeCupPointAchievementMstModelRepository::GetAchievedPointList(int beforePoint, int afterPoint) {
  if (beforePoint >= afterPoint) return std::nullopt;
  // The lower end is excluded and the upper included, so successive calls neither repeat nor skip
  // a threshold: 100 to 200 includes 200, and 200 to 300 does not.
  return Where([&](const Record& row) { return beforePoint < row.point && row.point <= afterPoint; });
}

int ChallengeCupPointAchievementMstModelRepository::GetNextAchievedPointId(int point) {
  // The search below takes the first row in cache order, so the sort must come before it. With 300
  // stored ahead of 200, a player at 150 would otherwise be given 300.
  ReplaceCache(seq::SortedBy(allRecordList(), std::mem_fn(&Record::point)));
  // Strictly greater, so a player exactly on a threshold gets the following one.
  const auto next = First([&](const Record& row) { return row.point > point; });
  return next ? next->challengeCupPointAchievementMstId : 0;
}

std::optional<SharedList<ChallengeCupPointAchievementMstRecord>>
ChallengeCupPointAchievementMstModelRepository::getRewardListByMstId(int challengeCupPointAchievementMstId) {
  // GetNextAchievedPointId returns 0 when no threshold is left, so its result can be passed
  // straight in.
  if (challengeCupPointAchievementMstId == 0) return std::nullopt;
  return Where(&Record::challengeCupPointAchievementMstId, challengeCupPointAchievementMstId);
}

std::optional<SharedList<ChallengeCupPointAchievementRewardMstRecord>>
ChallengeCupPointAchievementRewardMstModelRepository::GetRewardListByMstId(int challengeCupPointAchievementMstId) {
  if (challengeCupPointAchievementMstId == 0) return std::nullopt;
  return Where(&Record::challengeCupPointAchievementMstId, challengeCupPointAchievementMstId);
}

// A larger number is a lower place. The maximum runs over all rows, without filtering by cup.
int ChallengeCupRankingMstModelRepository::GetRewardNotRanking() { return Maximum(allRecordList(), &Record::ranking); }

std::optional<SharedList<ChallengeCupRankingRewardMstRecord>>
ChallengeCupRankingRewardMstModelRepository::GetChallengeCupRankingRewardByMstId(int challengeCupMstId) {
  if (challengeCupMstId == 0) return std::nullopt;
  return Where(&Record::challengeCupMstId, challengeCupMstId);
}

void ChallengeCupConsecutiveVictoryBonusMstModelRepository::SortByMstId() {
  ReplaceCache(seq::SortedBy(allRecordList(), std::mem_fn(&Record::challengeCupConsecutiveVictoryBonusMstId)));
}

LUMO_MASTER_REPOSITORY(ChallengeCupMst);
LUMO_MASTER_REPOSITORY(ChallengeCupPointAchievementMst);
LUMO_MASTER_REPOSITORY(ChallengeCupPointAchievementRewardMst);
LUMO_MASTER_REPOSITORY(ChallengeCupRankingMst);
LUMO_MASTER_REPOSITORY(ChallengeCupRankingRewardMst);
LUMO_MASTER_REPOSITORY(ChallengeCupConsecutiveVictoryBonusMst);

}  // namespace Lumo
