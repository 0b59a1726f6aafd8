/*
 * Finds one enemy row or one enemy tribe row by its master id, with null as the answer when no row
 * carries that id.
 */
#include "data/master/enemy_repositories.h"
#include "data/master/master_repository_of.h"

namespace Lumo {

Shared<EnemyMstRecord> EnemyMstModelRepository::GetByMstId(int enemyMstId) {
  return First(&Record::enemyMstId, enemyMstId);
}

Shared<EnemyTribeMstRecord> EnemyTribeMstModelRepository::GetMstById(int enemyTribeMstId) {
  return First(&Record::enemyTribeMstId, enemyTribeMstId);
}

LUMO_MASTER_REPOSITORY(EnemyMst);
LUMO_MASTER_REPOSITORY(EnemyTribeMst);

}  // namespace Lumo
