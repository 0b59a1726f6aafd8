/*
 * Finds the running limited-arena season and the rankings, rewards and rules that belong to it.
 * GetLimitedArenaRecord picks the season by the server clock, and the GetInSession queries pass
 * their whole table through OfCurrentSeason, which keeps the rows with that season's id. The rule
 * repositories thus depend on the season table being loaded. An empty optional means that there
 * was no season or id to search for, while an empty list means that the search found nothing.
 */
#include "data/master/limited_arena_repositories.h"

#include "api/server_time_utility.h"
#include "base/seq.h"
#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

namespace {

// Shared by the GetInSession queries; it works for any row type that has a limitedArenaMstId. If
// the running season has id 12, rules with id 12 are kept and those with id 11 are dropped.
template <class Rule>
std::optional<SharedList<Rule>> OfCurrentSeason(const Rows<Rule>& rules) {
  const auto season = LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecord();
  // Must come before the filter, which reads the season's id. It also keeps "no season" apart from
  // "a season without rules".
  if (!season) return std::nullopt;
  return seq::Where(rules,
                    [&](const Shared<Rule>& rule) { return rule->limitedArenaMstId == season->limitedArenaMstId; });
}

}  // namespace

Shared<LimitedArenaMstRecord> LimitedArenaMstModelRepository::GetLimitedArenaRecord() {
  const DateTime now = ServerTimeUtility::Now();
  // Takes a single row, so if two seasons overlapped only one of them would be used throughout.
  return First([&](const Record& row) { return row.valid >= 1 && IsRunning(row, now); });
}

Shared<LimitedArenaMstRecord> LimitedArenaMstModelRepository::GetLimitedArenaRecordByMstId(int limitedArenaMstId) {
  const DateTime now = ServerTimeUtility::Now();
  // The id does not bypass the checks: a known season that is over or has valid at 0 gives null.
  return First(&Record::limitedArenaMstId, limitedArenaMstId,
               [&](const Record& row) { return row.valid >= 1 && IsRunning(row, now); });
}

bool LimitedArenaMstModelRepository::IsInBattlePeriod() {
  const auto season = GetLimitedArenaRecord();
  // The null test must stay first, as the right side reads the season. The closing moment is
  // included: with a closing time of 20:00 the result is true at 20:00 and false afterwards, even
  // if the season itself runs on.
  return season && ServerTimeUtility::Now() <= season->closeBattleTime;
}

Shared<LimitedArenaPreTermMstRecord> LimitedArenaPreTermMstModelRepository::GetLimitedArenaTermRecord() {
  const DateTime now = ServerTimeUtility::Now();
  // Uses the same test as the season query, but on its own table, so the two periods are found
  // independently.
  return First([&](const Record& row) { return row.valid >= 1 && IsRunning(row, now); });
}

std::optional<SharedList<LimitedArenaRankingMstRecord>> LimitedArenaRankingMstModelRepository::GetByLeagueType(
    int leagueType) {
  // Returns before the table is searched, so 0 is not treated as a league with no rows.
  if (leagueType == 0) return std::nullopt;
  return Where(&Record::leagueType, leagueType);
}

// Takes the largest ranking value in the table: rows for places 10, 50 and 100 give 100.
int LimitedArenaRankingMstModelRepository::GetRewardNotRanking() { return Maximum(allRecordList(), &Record::ranking); }

std::optional<SharedList<LimitedArenaRankingRewardMstRecord>>
LimitedArenaRankingRewardMstModelRepository::GetLimitedArenaRankingRewardByMstId(int limitedArenaMstId) {
  // An id of 0 is treated as no season at all and not as a season without rewards.
  if (limitedArenaMstId == 0) return std::nullopt;
  return Where(&Record::limitedArenaMstId, limitedArenaMstId);
}

Rows<LimitedArenaParamRuleEffectiveMstRecord> LimitedArenaParamRuleEffectiveMstModelRepository::GetAll() {
  return allRecordList();
}

SharedList<LimitedArenaParamRuleEffectiveMstRecord> LimitedArenaParamRuleEffectiveMstModelRepository::GetRuleDataList(
    int limitedArenaMstId) {
  // Works for any season, running or not, because the caller supplies the id.
  return Where(&Record::limitedArenaMstId, limitedArenaMstId);
}

std::optional<SharedList<LimitedArenaFieldRuleMstRecord>> LimitedArenaFieldRuleMstModelRepository::GetInSession() {
  // Runs through all rows on each call and asks for the season anew, so the answer changes as soon
  // as the season does.
  return OfCurrentSeason(allRecordList());
}

std::optional<SharedList<LimitedArenaFieldRuleInvalidMstRecord>>
LimitedArenaFieldRuleInvalidMstModelRepository::GetInSession() {
  return OfCurrentSeason(allRecordList());
}

std::optional<SharedList<LimitedArenaSkillInvalidMstRecord>>
LimitedArenaSkillInvalidMstModelRepository::GetInSession() {
  return OfCurrentSeason(allRecordList());
}

std::optional<SharedList<LimitedArenaCardBanMstRecord>> LimitedArenaCardBanMstModelRepository::GetInSession() {
  return OfCurrentSeason(allRecordList());
}

LUMO_MASTER_REPOSITORY(LimitedArenaMst);
LUMO_MASTER_REPOSITORY(LimitedArenaPreTermMst);
LUMO_MASTER_REPOSITORY(LimitedArenaRankingMst);
LUMO_MASTER_REPOSITORY(LimitedArenaRankingRewardMst);

}  // namespace Lumo
