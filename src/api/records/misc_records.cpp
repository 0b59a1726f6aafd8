// Compiles the descriptions of the records of misc_records.h here, once for the whole program.
#include "api/records/misc_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(ReviewSendMessageReq);
LUMO_RECORD_TYPE(ReviewSendMessageRes);
LUMO_RECORD_TYPE(MissionCountUpTwitterReq);
LUMO_RECORD_TYPE(MissionCountUpTwitterRes);
LUMO_RECORD_TYPE(CardProtecteionData);
LUMO_RECORD_TYPE(MaterialProtectionData);
LUMO_RECORD_TYPE(CardProtectionConfigReq);
LUMO_RECORD_TYPE(CardProtectionConfigRes);
LUMO_RECORD_TYPE(JasracDataReq);
LUMO_RECORD_TYPE(JasracDataRes);

}  // namespace Lumo
