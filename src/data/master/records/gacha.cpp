// Compiles the descriptions of the records of gacha.h here, once for the whole program.
#include "data/master/records/gacha.h"

namespace Lumo {

LUMO_RECORD_TYPE(GachaMstRecord);
LUMO_RECORD_TYPE(GachaDetailMstRecord);
LUMO_RECORD_TYPE(GachaStepUpMstRecord);
LUMO_RECORD_TYPE(GachaNameMstRecord);
LUMO_RECORD_TYPE(GachaImageMstRecord);

}  // namespace Lumo
