// Compiles the descriptions of the records of deck_records.h here, once for the whole program.
#include "data/player/records/deck_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(DeckDataRecord);
LUMO_RECORD_TYPE(DeckUnitDataRecord);
LUMO_RECORD_TYPE(DeckCardDataRecord);
LUMO_RECORD_TYPE(ExUserDeckDataRecord);
LUMO_RECORD_TYPE(UserFormationDataRecord);

}  // namespace Lumo
