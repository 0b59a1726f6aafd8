// A song that the player owns.
#pragma once

#include "base/record.h"

namespace Lumo {

struct MusicDataRecord : RecordBase {
  int musicDataId = 0;
  int userId = 0;
  int musicMstId = 0;
  int level = 0;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(MusicDataRecord, RecordBase, musicDataId, userId, musicMstId, level, createdTime, updatedTime);

}  // namespace Lumo
