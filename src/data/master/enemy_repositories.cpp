#include "data/master/enemy_repositories.h"

namespace Lumo {

Shared<EnemyMstRecord> EnemyMstModelRepository::GetByMstId(int enemyMstId) {
  return First(&Record::enemyMstId, enemyMstId);
}

Shared<EnemyTribeMstRecord> EnemyTribeMstModelRepository::GetMstById(int enemyTribeMstId) {
  return First(&Record::enemyTribeMstId, enemyTribeMstId);
}

}  // namespace Lumo
