// Compiles the descriptions of the records of present_records.h here, once for the whole program.
#include "api/records/present_records.h"
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(PresentSortOrder);
LUMO_RECORD_TYPE(PresentDataReq);
LUMO_RECORD_TYPE(PresentDataRes);
LUMO_RECORD_TYPE(PresentHistoryDataRes);
LUMO_RECORD_TYPE(HistorySortOrder);
LUMO_RECORD_TYPE(PresentHistoryDataReq);
LUMO_RECORD_TYPE(PresentReceiveDataReq);
LUMO_RECORD_TYPE(PresentReceiveDataRes);

}  // namespace Lumo
