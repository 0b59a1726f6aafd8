// Compiles the descriptions of the records of event_records.h here, once for the whole program.
#include "api/records/event_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(UserEventMenuDataReq);
LUMO_RECORD_TYPE(UserEventMenuDataRes);
LUMO_RECORD_TYPE(EventCGDSendPotataReq);
LUMO_RECORD_TYPE(EventCGDSendPotataRes);

}  // namespace Lumo
