// Compiles the descriptions of the records of show_chara.h here, once for the whole program.
#include "data/master/records/show_chara.h"

namespace Lumo {

LUMO_RECORD_TYPE(ShowCharaChangeMstRecord);
LUMO_RECORD_TYPE(ShowCharaDetailMstRecord);

}  // namespace Lumo
