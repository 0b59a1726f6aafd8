// Compiles the descriptions of the records of character.h here, once for the whole program.
#include "data/master/records/character.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(CharacterMstRecord);
LUMO_MASTER_RECORD_TYPE(CharacterDressMstRecord);
LUMO_MASTER_RECORD_TYPE(CharacterDressExpressionMstRecord);
LUMO_MASTER_RECORD_TYPE(CharacterRoomChapterMstRecord);

}  // namespace Lumo
