// Compiles the descriptions of the records of music_data_record.h here, once for the whole program.
#include "data/player/records/music_data_record.h"

namespace Lumo {

LUMO_RECORD_TYPE(MusicDataRecord);

}  // namespace Lumo
