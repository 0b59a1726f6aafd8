// Compiles the descriptions of the records of radio.h here, once for the whole program.
#include "data/master/records/radio.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(RadioMovieMstRecord);
LUMO_MASTER_RECORD_TYPE(RadioMovieDetailMstRecord);

}  // namespace Lumo
