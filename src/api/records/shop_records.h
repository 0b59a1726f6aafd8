// Requests and responses for the shops.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/item_records.h"
#include "data/player/records/music_data_record.h"
#include "data/player/records/present_data_record.h"
#include "data/player/records/quest_records.h"
#include "data/player/records/user_records.h"

namespace Lumo {

// Describes what the client sends and gets back when it lists shops, exchanges goods, looks up
// packs or uses a useful item. Each struct is followed by a LUMO_RECORD line listing its described
// fields, and shop_records.cpp compiles those descriptions. CardDataRecord is only declared here,
// which keeps the card header out of the files that include this one; shop_records.cpp includes
// that header itself, and code that looks inside the card records must do so too.
struct CardDataRecord;

struct ShopDataReq : AppReqBase {
  int type = 0;
  int paymentItemMstId = 0;
};
LUMO_RECORD(ShopDataReq, AppReqBase, type, paymentItemMstId);

struct ShopDataRes : AppResBase {
  SharedList<ShopDataRecord> shopList;
  Shared<ItemDataRecord> paymentItemData;
};
LUMO_RECORD(ShopDataRes, AppResBase, shopList, paymentItemData);

struct ExchangeItemReq : AppReqBase {
  int shopMstId = 0;
  int num = 0;
};
LUMO_RECORD(ExchangeItemReq, AppReqBase, shopMstId, num);

// What was obtained is split by kind into five lists, while userData, userShopData and
// paymentItemData each hold one record.
struct ExchangeItemRes : AppResBase {
  SharedList<CardDataRecord> cardDataList;
  SharedList<ItemDataRecord> itemDataList;
  SharedList<MusicDataRecord> musicDataList;
  SharedList<QuestProgressDataRecord> questProgressDataList;
  SharedList<PresentDataRecord> presentDataList;
  Shared<UserDataRecord> userData;
  bool isSuccess = false;
  Shared<ShopDataRecord> userShopData;
  Shared<ItemDataRecord> paymentItemData;
  std::string error;
  int exchangeCount = 0;
  std::vector<int> notOwnedCardMstIdList;  // not on the wire: the response hook fills it
};
// notOwnedCardMstIdList is missing from these fields, and that is what keeps it off the wire.
// Naming it here would make it part of the described response.
LUMO_RECORD(ExchangeItemRes, AppResBase, cardDataList, itemDataList, musicDataList, questProgressDataList,
            presentDataList, userData, isSuccess, userShopData, paymentItemData, error, exchangeCount);

struct PackDataReq : AppReqBase {
  std::vector<std::string> thumbnailList;
};
LUMO_RECORD(PackDataReq, AppReqBase, thumbnailList);

struct PackDataRes : AppResBase {
  SharedList<PackDataRecord> packInfoList;
};
LUMO_RECORD(PackDataRes, AppResBase, packInfoList);

// The count is the whole request: no item id goes with it.
struct UsefulItemReq : AppReqBase {
  int num = 0;
};
LUMO_RECORD(UsefulItemReq, AppReqBase, num);

struct UsefulItemRes : AppResBase {
  bool isSuccess = false;
  std::string error;
  Shared<UserDataRecord> userData;
};
LUMO_RECORD(UsefulItemRes, AppResBase, isSuccess, error, userData);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/shop_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
