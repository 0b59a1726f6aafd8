// Compiles the descriptions of the records of enemy.h here, once for the whole program.
#include "data/master/records/enemy.h"

namespace Lumo {

LUMO_RECORD_TYPE(EnemyMstRecord);
LUMO_RECORD_TYPE(BossEnemyMstFields);
LUMO_RECORD_TYPE(EnemyTribeMstRecord);
LUMO_RECORD_TYPE(EnemyDetailMstRecord);

}  // namespace Lumo
