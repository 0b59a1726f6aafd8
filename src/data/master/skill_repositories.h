// Queries over the skill tables.
#pragma once

#include "data/master/records/skill.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

// The class hands itself to its base as the first argument and its row type as the second, so each
// table's queries are bound to one record type.
class SkillMstModelRepository : public ModelRepositoryBase<SkillMstModelRepository, SkillMstRecord> {
 public:
  Shared<SkillMstRecord> GetMstById(int skillMstId);
  // In table order, each row once.
  SharedList<SkillMstRecord> GetMstByIdMulti(const std::vector<int>& skillMstIds);
};

class SkillEffectiveMstModelRepository
    : public ModelRepositoryBase<SkillEffectiveMstModelRepository, SkillEffectiveMstRecord> {
 public:
  // A list, since one skill id may have several effect rows.
  SharedList<SkillEffectiveMstRecord> GetBySkillMstId(int skillMstId);
};

class PassiveSkillMstModelRepository
    : public ModelRepositoryBase<PassiveSkillMstModelRepository, PassiveSkillMstRecord> {
 public:
  Shared<PassiveSkillMstRecord> GetMstById(int passiveSkillMstId);
  // In table order, each row once.
  SharedList<PassiveSkillMstRecord> GetMstByIdMulti(const std::vector<int>& passiveSkillMstIds);
};

class PassiveSkillEffectiveMstModelRepository
    : public ModelRepositoryBase<PassiveSkillEffectiveMstModelRepository, PassiveSkillEffectiveMstRecord> {
 public:
  // The id is 64 bits wide here, while GetMstById of the passive skills takes an int. An int
  // passed in widens without loss.
  SharedList<PassiveSkillEffectiveMstRecord> GetMstListById(int64_t passiveSkillMstId);
};

class LeaderSkillMstModelRepository : public ModelRepositoryBase<LeaderSkillMstModelRepository, LeaderSkillMstRecord> {
 public:
  // One row at most, so callers have to handle a null.
  Shared<LeaderSkillMstRecord> GetByMstId(int leaderSkillMstId);
};

}  // namespace Lumo
