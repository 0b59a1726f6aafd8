/*
 * Finds arena ranks, their rewards, and the rates and corrections for the extra deck. Each query
 * filters one table, and the int getters then take a single column from the row found. GetByCount
 * and GetByTotalExpertLevel pass their row through Expected, while GetByRank returns its lookup as
 * it is.
 */
#include "data/master/pvp_repositories.h"

#include "base/seq.h"
#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

Shared<PvpRankMstRecord> PvpRankMstModelRepository::GetByRank(const std::string& rank) {
  return First(&Record::rank, rank);
}

int PvpRankMstModelRepository::GetByRankMstId(const std::string& rank) {
  return ColumnOf(GetByRank(rank), &Record::pvpRankMstId);
}

SharedList<PvpRankRewardMstRecord> PvpRankRewardMstModelRepository::GetListByPvpRankMstId(int pvpRankMstId) {
  return Where(&Record::pvpRankMstId, pvpRankMstId);
}

Shared<PvpExDeckDamageBonusMstRecord> PvpExDeckDamageBonusMstModelRepository::GetByCount(int count) {
  return Expected(First(&Record::count, count));
}

int PvpExDeckDamageBonusMstModelRepository::GetSameCharacterMstIdByCount(int count) {
  return ColumnOf(First(&Record::count, count), &Record::sameCharacterMstIdEffectRate);
}

int PvpExDeckDamageBonusMstModelRepository::GetSameSerialEffectRateByCount(int count) {
  return ColumnOf(First(&Record::count, count), &Record::sameSerialEffectRate);
}

int PvpExDeckDamageBonusMstModelRepository::GetLevel70EffectRateByCount(int count) {
  return ColumnOf(First(&Record::count, count), &Record::level70EffectRate);
}

Shared<PvpExDeckDamageCorrectionMstRecord> PvpExDeckDamageCorrectionMstModelRepository::GetByTotalExpertLevel(
    int value) {
  // Relies on rows in ascending order of threshold: with 0, 100 and 200, a value of 150 keeps the
  // first two, and the last of these is the row for 100.
  return Expected(seq::LastOrDefault(Where([&](const Record& row) { return row.totalExpertLevel <= value; })));
}

LUMO_MASTER_REPOSITORY(PvpRankMst);
LUMO_MASTER_REPOSITORY(PvpRankRewardMst);
// The two ranking tables and the victory bonus have no queries of their own, but still need their
// line to be reachable by record type.
LUMO_MASTER_REPOSITORY(PvpRankingMst);
LUMO_MASTER_REPOSITORY(PvpRankingRewardMst);
LUMO_MASTER_REPOSITORY(PvpConsecutiveVictoryBonusMst);
LUMO_MASTER_REPOSITORY(PvpExDeckDamageBonusMst);
LUMO_MASTER_REPOSITORY(PvpExDeckDamageCorrectionMst);

}  // namespace Lumo
