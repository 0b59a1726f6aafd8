/*
 * Looks up active, passive and leader skills, and the effects of the first two, in their master
 * tables. A skill is found by its id, and the same id then selects its effect rows. The lookups
 * for several ids test each row against the given list.
 */
#include "data/master/skill_repositories.h"

#include "base/seq.h"
#include "data/master/master_repository_of.h"

namespace Lumo {

Shared<SkillMstRecord> SkillMstModelRepository::GetMstById(int skillMstId) {
  return First(&Record::skillMstId, skillMstId);
}

// The ids act as a filter, so the result does not follow their order: asking for {5, 2, 5} does
// not return row 5 twice, and an id without a row is left out. Callers must match results by
// skillMstId, not by index.
SharedList<SkillMstRecord> SkillMstModelRepository::GetMstByIdMulti(const std::vector<int>& skillMstIds) {
  return Where([&](const Record& row) { return seq::Contains(skillMstIds, row.skillMstId); });
}

SharedList<SkillEffectiveMstRecord> SkillEffectiveMstModelRepository::GetBySkillMstId(int skillMstId) {
  return Where(&Record::skillMstId, skillMstId);
}

Shared<PassiveSkillMstRecord> PassiveSkillMstModelRepository::GetMstById(int passiveSkillMstId) {
  return First(&Record::passiveSkillMstId, passiveSkillMstId);
}

SharedList<PassiveSkillMstRecord> PassiveSkillMstModelRepository::GetMstByIdMulti(
    const std::vector<int>& passiveSkillMstIds) {
  return Where([&](const Record& row) { return seq::Contains(passiveSkillMstIds, row.passiveSkillMstId); });
}

// Takes the id of the skill, not of an effect, as int64_t to match the column it is compared with.
SharedList<PassiveSkillEffectiveMstRecord> PassiveSkillEffectiveMstModelRepository::GetMstListById(
    int64_t passiveSkillMstId) {
  return Where(&Record::passiveSkillMstId, passiveSkillMstId);
}

Shared<LeaderSkillMstRecord> LeaderSkillMstModelRepository::GetByMstId(int leaderSkillMstId) {
  return First(&Record::leaderSkillMstId, leaderSkillMstId);
}

LUMO_MASTER_REPOSITORY(LeaderSkillMst);
LUMO_MASTER_REPOSITORY(SkillMst);
LUMO_MASTER_REPOSITORY(SkillEffectiveMst);
LUMO_MASTER_REPOSITORY(PassiveSkillMst);
LUMO_MASTER_REPOSITORY(PassiveSkillEffectiveMst);

}  // namespace Lumo
