// Compiles the descriptions of the records of character.h here, once for the whole program.
#include "data/master/records/character.h"

namespace Lumo {

LUMO_RECORD_TYPE(CharacterMstRecord);
LUMO_RECORD_TYPE(CharacterDressMstRecord);
LUMO_RECORD_TYPE(CharacterDressExpressionMstRecord);
LUMO_RECORD_TYPE(CharacterRoomChapterMstRecord);

}  // namespace Lumo
