// Compiles the descriptions of the records of obtained_stuffs.h here, once for the whole program.
#include "data/player/records/obtained_stuffs.h"
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(ObtainedStuffs);
LUMO_RECORD_TYPE(RewardData);

}  // namespace Lumo
