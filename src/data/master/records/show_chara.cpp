// Compiles the descriptions of the records of show_chara.h here, once for the whole program.
#include "data/master/records/show_chara.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(ShowCharaChangeMstRecord);
LUMO_MASTER_RECORD_TYPE(ShowCharaDetailMstRecord);

}  // namespace Lumo
