// Compiles the descriptions of the records of support_records.h here, once for the whole program.
#include "api/records/support_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(SupportUserTutorialFinishDataReq);
LUMO_RECORD_TYPE(SupportUserTutorialDataRes);
LUMO_RECORD_TYPE(PresentSupportCardDataItem);
LUMO_RECORD_TYPE(PresentSupportCardDataReq);
LUMO_RECORD_TYPE(PresentSupportItemDataItem);
LUMO_RECORD_TYPE(PresentSupportItemDataReq);
LUMO_RECORD_TYPE(PresentSupportMoneyDataItem);
LUMO_RECORD_TYPE(PresentSupportMoneyDataReq);
LUMO_RECORD_TYPE(PresentSupportFriendPtDataItem);
LUMO_RECORD_TYPE(PresentSupportFriendPtDataReq);
LUMO_RECORD_TYPE(PresentSupportDataRes);

}  // namespace Lumo
