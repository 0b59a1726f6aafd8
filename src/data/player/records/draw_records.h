// The player's side of gachas and treasure boxes.
#pragma once

#include "base/record.h"

namespace Lumo {

// Holds the per-player rows for gachas and treasure boxes as plain fields, each struct followed by
// a LUMO_RECORD line that names its base and lists its fields. Only the treasure box row derives
// from RecordBase; the other two pass void there. A new field has to go into the struct and into
// its list.
struct GachaUserDataRecord {
  int userId = 0;
  int gachaMstId = 0;
  int totalCount = 0;
  int count = 0;
  DateTime startedTime;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(GachaUserDataRecord, void, userId, gachaMstId, totalCount, count, startedTime, createdTime, updatedTime);

struct TreasureBoxUserDataRecord : RecordBase {
  int treasureBoxUserDataId = 0;
  int userId = 0;
  int treasureBoxMstId = 0;
  int totalDamage = 0;
  int openFlg = 0;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(TreasureBoxUserDataRecord, RecordBase, treasureBoxUserDataId, userId, treasureBoxMstId, totalDamage,
            openFlg, createdTime, updatedTime);

// An item stack that opening a treasure box used.
struct ConsumedItemDataRecord {
  int itemDataId = 0;
  int userId = 0;
  int itemMstId = 0;
  int num = 0;
  DateTime expireTime;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(ConsumedItemDataRecord, void, itemDataId, userId, itemMstId, num, expireTime, createdTime, updatedTime);

}  // namespace Lumo
