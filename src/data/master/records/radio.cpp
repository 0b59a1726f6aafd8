// Compiles the descriptions of the records of radio.h here, once for the whole program.
#include "data/master/records/radio.h"

namespace Lumo {

LUMO_RECORD_TYPE(RadioMovieMstRecord);
LUMO_RECORD_TYPE(RadioMovieDetailMstRecord);

}  // namespace Lumo
