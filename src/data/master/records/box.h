// Records of reward bundles, and the treasure boxes that come with the gacha list.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

struct BoxMstRecord : RecordBase {
  int boxMstId = 0;
  std::string boxName;
  std::string imgName;
  std::string detailText;
  int valid = 0;
  DateTime updatedTime;
};
// Repeats the fields of the struct by name. A field added above must be added here as well, or the
// record's description does not cover it.
LUMO_RECORD(BoxMstRecord, RecordBase, boxMstId, boxName, imgName, detailText, valid, updatedTime);

struct BoxItemMstRecord : RecordBase {
  int boxItemMstId = 0;
  // Points at the bundle in BoxMstRecord; the contents of a bundle are the item rows that share
  // this id.
  int boxMstId = 0;
  std::string presentType;
  // An id without its table: read it together with presentType, since the same number can stand
  // for different things under two types.
  int objectId = 0;
  int num = 0;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(BoxItemMstRecord, RecordBase, boxItemMstId, boxMstId, presentType, objectId, num, valid, updatedTime);

struct TreasureBoxScheduleMstRecord : RecordBase {
  int treasureBoxScheduleMstId = 0;
  std::string titleText;
  std::string detailText;
  std::string tickerText;
  std::string url;
  int valid = 0;
  DateTime startTime;
  DateTime closeTime;
  DateTime updatedTime;
  DateTime topDisplayTime;
};
LUMO_RECORD(TreasureBoxScheduleMstRecord, RecordBase, treasureBoxScheduleMstId, titleText, detailText, tickerText, url,
            valid, startTime, closeTime, updatedTime, topDisplayTime);

struct TreasureBoxMstRecord : RecordBase {
  int treasureBoxMstId = 0;
  // The middle link of a chain: a schedule has boxes through this id, and a box has its opening
  // items through treasureBoxMstId. The box itself holds no times, so its period has to be read
  // from the schedule.
  int treasureBoxScheduleMstId = 0;
  std::string treasureBoxName;
  int treasureBoxType = 0;
  int hp = 0;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(TreasureBoxMstRecord, RecordBase, treasureBoxMstId, treasureBoxScheduleMstId, treasureBoxName,
            treasureBoxType, hp, valid, updatedTime);

struct TreasureBoxOpenItemMstRecord : RecordBase {
  int treasureBoxOpenItemMstId = 0;
  int treasureBoxMstId = 0;
  int itemMstId = 0;
  int attack = 0;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(TreasureBoxOpenItemMstRecord, RecordBase, treasureBoxOpenItemMstId, treasureBoxMstId, itemMstId, attack,
            valid, updatedTime);

}  // namespace Lumo
