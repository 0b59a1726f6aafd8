// Compiles the descriptions of the records of tutorial_records.h here, once for the whole program.
#include "api/records/tutorial_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(TutorialDataReq);
LUMO_RECORD_TYPE(TutorialFinishDataReq);
LUMO_RECORD_TYPE(TutorialDataRes);
LUMO_RECORD_TYPE(UserTutorialDataReq);
LUMO_RECORD_TYPE(UserTutorialFinishDataReq);
LUMO_RECORD_TYPE(UserTutorialDataRes);

}  // namespace Lumo
