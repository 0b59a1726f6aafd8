// A reward that waits in the present box, or was taken from it.
#pragma once

#include "base/record.h"

namespace Lumo {

// The kinds of rewards. Records carry the member names.
LUMO_ENUM(PresentType, freeCoin, virtualMoney, friendPoint, card, item, music, questScene, voice, dress, icon, symbol,
          box, adminFreeCoin);

struct PresentDataRecord : RecordBase {
  int64_t presentDataId = 0;
  int userId = 0;
  std::string presentType;
  int objectId = 0;
  int64_t receivedItemDataId = 0;
  int num = 0;
  std::string comment;
  DateTime createdTime;
  DateTime receivedTime;
  int expiredTime = 0;  // seconds from the response
  bool directionFlg = false;
};
LUMO_RECORD(PresentDataRecord, RecordBase, presentDataId, userId, presentType, objectId, receivedItemDataId, num,
            comment, createdTime, receivedTime, expiredTime, directionFlg);

}  // namespace Lumo
