// Queries over the limited-arena tables.
#pragma once

#include "data/master/records/limited_arena.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

// The source of the current season for the rule repositories; changing how it picks a season
// changes their results as well.
class LimitedArenaMstModelRepository
    : public ModelRepositoryBase<LimitedArenaMstModelRepository, LimitedArenaMstRecord> {
 public:
  // The current season.
  Shared<LimitedArenaMstRecord> GetLimitedArenaRecord();
  // Only a running season is found.
  Shared<LimitedArenaMstRecord> GetLimitedArenaRecordByMstId(int limitedArenaMstId);
  // Narrower than having a season: it turns false once closeBattleTime has passed, while
  // GetLimitedArenaRecord can still return the season.
  bool IsInBattlePeriod();
};

// Kept apart from the season table, so a term can be found here while no season is running.
class LimitedArenaPreTermMstModelRepository
    : public ModelRepositoryBase<LimitedArenaPreTermMstModelRepository, LimitedArenaPreTermMstRecord> {
 public:
  // Null when no valid term is running.
  Shared<LimitedArenaPreTermMstRecord> GetLimitedArenaTermRecord();
};

// Its rows are grouped by league and not by season, so neither query depends on the clock.
class LimitedArenaRankingMstModelRepository
    : public ModelRepositoryBase<LimitedArenaRankingMstModelRepository, LimitedArenaRankingMstRecord> {
 public:
  // No list for 0.
  std::optional<SharedList<LimitedArenaRankingMstRecord>> GetByLeagueType(int leagueType);
  // The last place, of any league, that earns a reward.
  int GetRewardNotRanking();
};

// Rewards belong to a season, which the caller names by id; that season need not be running.
class LimitedArenaRankingRewardMstModelRepository
    : public ModelRepositoryBase<LimitedArenaRankingRewardMstModelRepository, LimitedArenaRankingRewardMstRecord> {
 public:
  // No list for 0.
  std::optional<SharedList<LimitedArenaRankingRewardMstRecord>> GetLimitedArenaRankingRewardByMstId(
      int limitedArenaMstId);
};

// Leaves the choice of season to the caller, in contrast to the GetInSession repositories below.
class LimitedArenaParamRuleEffectiveMstModelRepository
    : public ModelRepositoryBase<LimitedArenaParamRuleEffectiveMstModelRepository,
                                 LimitedArenaParamRuleEffectiveMstRecord> {
 public:
  // Returns the rules of every season mixed together.
  Rows<LimitedArenaParamRuleEffectiveMstRecord> GetAll();
  // Gives a plain list without an optional, so an id of 0 is searched for like any other.
  SharedList<LimitedArenaParamRuleEffectiveMstRecord> GetRuleDataList(int limitedArenaMstId);
};

// Test the optional before reading the list; an empty list is a valid answer and means that the
// season has no field rules.
class LimitedArenaFieldRuleMstModelRepository
    : public ModelRepositoryBase<LimitedArenaFieldRuleMstModelRepository, LimitedArenaFieldRuleMstRecord> {
 public:
  // No list outside a season.
  std::optional<SharedList<LimitedArenaFieldRuleMstRecord>> GetInSession();
};

// Has its own table next to the field rules; neither query takes the other's rows into account, so
// combining them is up to the caller.
class LimitedArenaFieldRuleInvalidMstModelRepository
    : public ModelRepositoryBase<LimitedArenaFieldRuleInvalidMstModelRepository,
                                 LimitedArenaFieldRuleInvalidMstRecord> {
 public:
  // No list outside a season.
  std::optional<SharedList<LimitedArenaFieldRuleInvalidMstRecord>> GetInSession();
};

// Returns rows and not a verdict on a skill; the caller has to compare them with the skill in
// question.
class LimitedArenaSkillInvalidMstModelRepository
    : public ModelRepositoryBase<LimitedArenaSkillInvalidMstModelRepository, LimitedArenaSkillInvalidMstRecord> {
 public:
  // No list outside a season.
  std::optional<SharedList<LimitedArenaSkillInvalidMstRecord>> GetInSession();
};

// The bans follow the running season, so a list kept from an earlier call can be out of date once
// the season changes.
class LimitedArenaCardBanMstModelRepository
    : public ModelRepositoryBase<LimitedArenaCardBanMstModelRepository, LimitedArenaCardBanMstRecord> {
 public:
  // No list outside a season.
  std::optional<SharedList<LimitedArenaCardBanMstRecord>> GetInSession();
};

}  // namespace Lumo
