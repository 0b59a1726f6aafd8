// Compiles the descriptions of the records of music_records.h here, once for the whole program.
#include "api/records/music_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(MusicDataReq);
LUMO_RECORD_TYPE(MusicDataRes);
LUMO_RECORD_TYPE(MusicEnhanceReq);
LUMO_RECORD_TYPE(MusicEnhanceRes);
LUMO_RECORD_TYPE(MusicEnhanceListRes);
LUMO_RECORD_TYPE(MusicForceDlReq);
LUMO_RECORD_TYPE(MusicForceDlRes);

}  // namespace Lumo
