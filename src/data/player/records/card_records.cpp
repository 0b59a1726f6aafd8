// Compiles the descriptions of the records of card_records.h here, once for the whole program.
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(CardDataRecord);
LUMO_RECORD_TYPE(CardStockDataRecord);

}  // namespace Lumo
