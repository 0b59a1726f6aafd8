// Queries over the formation and fixed-deck tables.
#pragma once

#include "data/master/records/formation.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class FormationMstModelRepository : public ModelRepositoryBase<FormationMstModelRepository, FormationMstRecord> {
 public:
  // The only query of this class that respects the validity of a row.
  Shared<FormationMstRecord> GetSingleByMstId(int formationMstId);
  SharedList<FormationMstRecord> GetAllFormationMstRecord();
};

// Holds one row for each level of a formation, joined to it by formationMstId.
class FormationLevelMstModelRepository
    : public ModelRepositoryBase<FormationLevelMstModelRepository, FormationLevelMstRecord> {
 public:
  Shared<FormationLevelMstRecord> GetSingleByMstId(int formationMstId);
  // Null when the formation has no row for this level.
  Shared<FormationLevelMstRecord> GetSingleByFormationIdAndLevel(int formationMstId, int level);
  // Covers the levels of all formations together.
  SharedList<FormationLevelMstRecord> GetAllData();
  // Gives an empty list for an unknown formation.
  SharedList<FormationLevelMstRecord> GetAllByFormationId(int formationMstId);
};

class FixedDeckMstModelRepository : public ModelRepositoryBase<FixedDeckMstModelRepository, FixedDeckMstRecord> {
 public:
  // A deck is made up of several rows, and this returns them for every type.
  SharedList<FixedDeckMstRecord> GetByQuestSceneMstIdAndPartNum(int questSceneMstId, int partNum);
  // A type that occurs in no row gives an empty list, not the rows of other types.
  SharedList<FixedDeckMstRecord> GetFixDeckDataList(int questSceneMstId, int partNum, const std::string& type);
};

}  // namespace Lumo
