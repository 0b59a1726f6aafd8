// Compiles the descriptions of the records of enemy.h here, once for the whole program.
#include "data/master/records/enemy.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(EnemyMstRecord);
LUMO_RECORD_TYPE(BossEnemyMstFields);
LUMO_MASTER_RECORD_TYPE(EnemyTribeMstRecord);
LUMO_RECORD_TYPE(EnemyDetailMstRecord);

}  // namespace Lumo
