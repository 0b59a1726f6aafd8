// Queries over the challenge-cup tables.
#pragma once

#include "data/master/records/challenge_cup.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class ChallengeCupMstModelRepository
    : public ModelRepositoryBase<ChallengeCupMstModelRepository, ChallengeCupMstRecord> {
 public:
  enum class EVENT_TYPE { OPEN, BATTLE_CLOSE, EVENT_CLOSE };

  EVENT_TYPE IsEventDo();
  // The running cup.
  Shared<ChallengeCupMstRecord> GetChallengeCupRecord();
  Shared<ChallengeCupMstRecord> GetByChallengeCupMstId(int challengeCupMstId);
  // The cup, if it is running.
  Shared<ChallengeCupMstRecord> IsOpenEvent(int challengeCupMstId);
  int ChallengeCupReardItemMstId(int challengeCupMstId);
};

class ChallengeCupRuleMstRepository
    : public ModelRepositoryBase<ChallengeCupRuleMstRepository, ChallengeCupRuleMstRecord> {
 public:
  SharedList<ChallengeCupRuleMstRecord> GetRuleDataList(int challengeCupMstId);
};

class ChallengeCupPointAchievementMstModelRepository
    : public ModelRepositoryBase<ChallengeCupPointAchievementMstModelRepository,
                                 ChallengeCupPointAchievementMstRecord> {
 public:
  // The thresholds passed on the way; no list unless the points rose.
  std::optional<SharedList<ChallengeCupPointAchievementMstRecord>> GetAchievedPointList(int beforePoint,
                                                                                        int afterPoint);
  // 0 past the last threshold. Leaves the table ordered by `point`, which the reward list relies on.
  int GetNextAchievedPointId(int point);
  // No list for 0.
  std::optional<SharedList<ChallengeCupPointAchievementMstRecord>> getRewardListByMstId(
      int challengeCupPointAchievementMstId);
};

class ChallengeCupPointAchievementRewardMstModelRepository
    : public ModelRepositoryBase<ChallengeCupPointAchievementRewardMstModelRepository,
                                 ChallengeCupPointAchievementRewardMstRecord> {
 public:
  // No list for 0.
  std::optional<SharedList<ChallengeCupPointAchievementRewardMstRecord>> GetRewardListByMstId(
      int challengeCupPointAchievementMstId);
};

class ChallengeCupRankingMstModelRepository
    : public ModelRepositoryBase<ChallengeCupRankingMstModelRepository, ChallengeCupRankingMstRecord> {
 public:
  // The last place that earns a reward.
  int GetRewardNotRanking();
};

class ChallengeCupRankingRewardMstModelRepository
    : public ModelRepositoryBase<ChallengeCupRankingRewardMstModelRepository, ChallengeCupRankingRewardMstRecord> {
 public:
  // No list for 0.
  std::optional<SharedList<ChallengeCupRankingRewardMstRecord>> GetChallengeCupRankingRewardByMstId(
      int challengeCupMstId);
};

class ChallengeCupConsecutiveVictoryBonusMstModelRepository
    : public ModelRepositoryBase<ChallengeCupConsecutiveVictoryBonusMstModelRepository,
                                 ChallengeCupConsecutiveVictoryBonusMstRecord> {
 public:
  // Orders the cached rows by id, for the readers that take the first row with a bonus.
  void SortByMstId();
};

}  // namespace Lumo
