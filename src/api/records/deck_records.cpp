// Compiles the descriptions of the records of deck_records.h here, once for the whole program.
#include "api/records/deck_records.h"
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(DeckDataReq);
LUMO_RECORD_TYPE(DeckDataRes);
LUMO_RECORD_TYPE(ExUserDeckDataRes);
LUMO_RECORD_TYPE(DeckDataSetReq);
LUMO_RECORD_TYPE(DeckDataSetRes);
LUMO_RECORD_TYPE(ReleaseDeckReq);
LUMO_RECORD_TYPE(DeckList);
LUMO_RECORD_TYPE(ReleaseDeckRes);

}  // namespace Lumo
