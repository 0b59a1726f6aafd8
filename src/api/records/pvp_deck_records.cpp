// Compiles the descriptions of the arena's opening and party records of pvp_records.h here, once for the whole program.
// The others are in pvp_records.cpp.
#include "api/records/pvp_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(PvpIsOpenReq);
LUMO_RECORD_TYPE(PvpMainDeckDataReq);
LUMO_RECORD_TYPE(PvpIsOpenRes);
LUMO_RECORD_TYPE(PvpDeckDataSetReq);
LUMO_RECORD_TYPE(PvpDeckDataSetRes);
LUMO_RECORD_TYPE(PvpDeckDataListRes);

}  // namespace Lumo
