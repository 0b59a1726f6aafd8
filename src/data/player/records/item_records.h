// Item stacks, and the player's counts in the shop.
#pragma once

#include "base/record.h"

namespace Lumo {

// What a price is paid in. `coin` is any stones, and `onerousCoin` paid ones only.
LUMO_ENUM(CostType, free, freeFriendPoint, coin, freeCoin, onerousCoin, virtualMoney, friendPoint, item);

// One stack. An item may have several, and each counts only before its expireTime.
struct ItemDataRecord : RecordBase {
  int64_t itemDataId = 0;
  int userId = 0;
  int itemMstId = 0;
  int num = 0;
  DateTime expireTime;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(ItemDataRecord, RecordBase, itemDataId, userId, itemMstId, num, expireTime, createdTime, updatedTime);

// The running total of an event item.
struct ItemTotalDataRecord : RecordBase {
  int itemTotalDataId = 0;
  int userId = 0;
  int itemMstId = 0;
  int num = 0;
  DateTime closeTime;
  DateTime updatedTime;
};
LUMO_RECORD(ItemTotalDataRecord, RecordBase, itemTotalDataId, userId, itemMstId, num, closeTime, updatedTime);

// Purchases made on one shop line in the current period.
struct ShopDataRecord : RecordBase {
  int userId = 0;
  int shopMstId = 0;
  int count = 0;
  DateTime startedTime;
  DateTime closedTime;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(ShopDataRecord, RecordBase, userId, shopMstId, count, startedTime, closedTime, createdTime, updatedTime);

// An item pack of the store.
struct PackDataRecord : RecordBase {
  int packMstId = 0;
  std::string productThumb;  // matches the pack to its store product
  DateTime closeTime;
  std::string detailText;
  std::string purchaseBeforeText;
  std::string purchaseAfterText;
  int purchaseLimit = 0;
  int purchaseCount = 0;
  int isPickup = 0;
  int displayOrder = 0;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(PackDataRecord, RecordBase, packMstId, productThumb, closeTime, detailText, purchaseBeforeText,
            purchaseAfterText, purchaseLimit, purchaseCount, isPickup, displayOrder, valid, updatedTime);

}  // namespace Lumo
