// Compiles the descriptions of the records of present_data_record.h here, once for the whole program.
#include "data/player/records/present_data_record.h"

namespace Lumo {

LUMO_RECORD_TYPE(PresentDataRecord);

}  // namespace Lumo
