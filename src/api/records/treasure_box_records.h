// Requests and responses for treasure boxes.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/draw_records.h"
#include "data/player/records/item_records.h"
#include "data/player/records/present_data_record.h"

namespace Lumo {

// Lists the player's treasure boxes and plays one of them, spending items and returning what came
// of it. The index response and the play response both hold treasureBoxUserDataList, so the same
// code can read the boxes from either. CardDataRecord is only declared here;
// treasure_box_records.cpp includes its full definition.
struct CardDataRecord;

struct TreasureBoxIndexReq : AppReqBase {};
LUMO_RECORD(TreasureBoxIndexReq, AppReqBase);

struct TreasureBoxIndexRes : AppResBase {
  SharedList<TreasureBoxUserDataRecord> treasureBoxUserDataList;
};
LUMO_RECORD(TreasureBoxIndexRes, AppResBase, treasureBoxUserDataList);

// One entry despite its name; the list is the consumeItemList field of the request. Spending 3 of
// item 12 and 1 of item 15 takes two of these.
struct ConsumeItemList {
  int itemMstId = 0;
  int num = 0;
};
LUMO_RECORD(ConsumeItemList, void, itemMstId, num);

struct TreasureBoxPlayReq : AppReqBase {
  int treasureBoxUserDataId = 0;
  int totalDamage = 0;
  SharedList<ConsumeItemList> consumeItemList;
};
LUMO_RECORD(TreasureBoxPlayReq, AppReqBase, treasureBoxUserDataId, totalDamage, consumeItemList);

// Also a single entry. The kind is given as a string next to objectId, so read the two together.
struct TreasureBoxPresentList {
  std::string presentType;
  int objectId = 0;
  int num = 0;
};
LUMO_RECORD(TreasureBoxPresentList, void, presentType, objectId, num);

struct TreasureBoxPlayRes : AppResBase {
  SharedList<TreasureBoxUserDataRecord> treasureBoxUserDataList;
  SharedList<CardDataRecord> cardDataList;
  SharedList<ItemDataRecord> itemDataList;
  SharedList<TreasureBoxPresentList> treasureBoxPresentList;
  SharedList<PresentDataRecord> presentDataList;
  SharedList<ConsumedItemDataRecord> consumedItemDataList;
  bool isCutIn = false;
};
LUMO_RECORD(TreasureBoxPlayRes, AppResBase, treasureBoxUserDataList, cardDataList, itemDataList, treasureBoxPresentList,
            presentDataList, consumedItemDataList, isCutIn);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/treasure_box_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
