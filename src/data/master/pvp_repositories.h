// Queries over the arena tables.
#pragma once

#include "data/master/records/pvp.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

// Ranks are looked up by their text, which must equal the table's spelling exactly.
class PvpRankMstModelRepository : public ModelRepositoryBase<PvpRankMstModelRepository, PvpRankMstRecord> {
 public:
  Shared<PvpRankMstRecord> GetByRank(const std::string& rank);
  // Takes the rank's text and returns its id, which is what GetListByPvpRankMstId of the reward
  // repository expects.
  int GetByRankMstId(const std::string& rank);
};

class PvpRankRewardMstModelRepository
    : public ModelRepositoryBase<PvpRankRewardMstModelRepository, PvpRankRewardMstRecord> {
 public:
  SharedList<PvpRankRewardMstRecord> GetListByPvpRankMstId(int pvpRankMstId);
};

// Adds no query to the base; the type gives the table a repository instance of its own.
class PvpRankingMstModelRepository : public ModelRepositoryBase<PvpRankingMstModelRepository, PvpRankingMstRecord> {};

class PvpRankingRewardMstModelRepository
    : public ModelRepositoryBase<PvpRankingRewardMstModelRepository, PvpRankingRewardMstRecord> {};

class PvpConsecutiveVictoryBonusMstModelRepository
    : public ModelRepositoryBase<PvpConsecutiveVictoryBonusMstModelRepository, PvpConsecutiveVictoryBonusMstRecord> {};

// Each row belongs to one exact count; a count between two rows is not rounded to either.
class PvpExDeckDamageBonusMstModelRepository
    : public ModelRepositoryBase<PvpExDeckDamageBonusMstModelRepository, PvpExDeckDamageBonusMstRecord> {
 public:
  Shared<PvpExDeckDamageBonusMstRecord> GetByCount(int count);
  // This and the two getters below read different rate columns of the same row, the one GetByCount
  // looks up.
  int GetSameCharacterMstIdByCount(int count);
  int GetSameSerialEffectRateByCount(int count);
  int GetLevel70EffectRateByCount(int count);
};

class PvpExDeckDamageCorrectionMstModelRepository
    : public ModelRepositoryBase<PvpExDeckDamageCorrectionMstModelRepository, PvpExDeckDamageCorrectionMstRecord> {
 public:
  // The last row whose threshold the value reaches.
  Shared<PvpExDeckDamageCorrectionMstRecord> GetByTotalExpertLevel(int value);
};

}  // namespace Lumo
