// Compiles the descriptions of the records of pictorial_records.h here, once for the whole program.
#include "data/player/records/pictorial_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(PictorialDataRecord);
LUMO_RECORD_TYPE(PictorialExpertDataRecord);
LUMO_RECORD_TYPE(PictorialRareBreakDataRecord);

}  // namespace Lumo
