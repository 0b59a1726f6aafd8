// Records of the exchange shop, and the player icons that a gacha can give.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

// An offer and its price. What the buyer receives is not in this row but in the ShopGiftMstRecord
// rows with the same shopMstId.
struct ShopMstRecord : RecordBase {
  int shopMstId = 0;
  int type = 0;
  int viewSequence = 0;
  int exchangeCount = 0;  // 0 = no limit
  std::string giftName;
  std::string giftImg;
  std::string giftText;
  int paymentItemMstId = 0;
  int paymentItemNum = 0;
  int conditionMissionMstId = 0;
  int isPickup = 0;
  DateTime startTime;
  DateTime closeTime;
  DateTime updatedTime;
};
LUMO_RECORD(ShopMstRecord, RecordBase, shopMstId, type, viewSequence, exchangeCount, giftName, giftImg, giftText,
            paymentItemMstId, paymentItemNum, conditionMissionMstId, isPickup, startTime, closeTime, updatedTime);

// An offer can have several of these rows, so a bundle of two presents is two rows with one
// shopMstId. presentType says how objectId is to be read; the number means nothing without it.
struct ShopGiftMstRecord : RecordBase {
  int shopGiftMstId = 0;
  int shopMstId = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
  DateTime updatedTime;
};
LUMO_RECORD(ShopGiftMstRecord, RecordBase, shopGiftMstId, shopMstId, presentType, objectId, num, updatedTime);

// Links a gacha to a player icon. GetMstById finds these rows by gachaMstId, not by
// gachaIconMstId.
struct GachaIconMstRecord : RecordBase {
  int gachaIconMstId = 0;
  int gachaMstId = 0;
  int userIconMstId = 0;
  int probability = 0;
};
LUMO_RECORD(GachaIconMstRecord, RecordBase, gachaIconMstId, gachaMstId, userIconMstId, probability);

}  // namespace Lumo
