// Queries over the enemy tables.
#pragma once

#include "data/master/records/enemy.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class EnemyMstModelRepository : public ModelRepositoryBase<EnemyMstModelRepository, EnemyMstRecord> {
 public:
  // An id that is not in the table gives a null pointer, so the result must be checked before use.
  Shared<EnemyMstRecord> GetByMstId(int enemyMstId);
};

class EnemyTribeMstModelRepository : public ModelRepositoryBase<EnemyTribeMstModelRepository, EnemyTribeMstRecord> {
 public:
  // Compares the tribe id only; an enemy's own id must not be passed here.
  Shared<EnemyTribeMstRecord> GetMstById(int enemyTribeMstId);
};

}  // namespace Lumo
