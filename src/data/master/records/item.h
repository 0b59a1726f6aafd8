// Records of items, symbols (titles) and player icons.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

// An item with its texts, its place in lists and its period. There is no valid flag as in the two
// records below; displayFlag is a separate field and the period has both ends.
struct ItemMstRecord : RecordBase {
  int itemMstId = 0;
  std::string name;
  std::string description;
  int category = 0;
  int displayFlag = 0;
  int viewSequence = 0;
  std::string redirect;
  DateTime startTime;
  DateTime closeTime;
  DateTime updatedTime;
};
LUMO_RECORD(ItemMstRecord, RecordBase, itemMstId, name, description, category, displayFlag, viewSequence, redirect,
            startTime, closeTime, updatedTime);

// A title and how it is earned. The conditionType text decides how conditionDetail is to be read,
// so the detail stays text as well.
struct SymbolMstRecord : RecordBase {
  int symbolMstId = 0;
  std::string name;
  int rarity = 0;
  std::string conditionType;
  std::string conditionDetail;
  int valid = 0;
  DateTime startTime;
  DateTime closeTime;
  DateTime updatedTime;
};
LUMO_RECORD(SymbolMstRecord, RecordBase, symbolMstId, name, rarity, conditionType, conditionDetail, valid, startTime,
            closeTime, updatedTime);

// A player icon. It carries presentType, objectId and num in the same form as a reward row, and
// isDefault marks an icon as a default one with an int, not a bool.
struct UserIconMstRecord : RecordBase {
  int userIconMstId = 0;
  std::string series;
  std::string description;
  int grade = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
  int isDefault = 0;
  std::string userIconImg;
  int iconNo = 0;
  int valid = 0;
  DateTime startTime;
  DateTime closeTime;
};
LUMO_RECORD(UserIconMstRecord, RecordBase, userIconMstId, series, description, grade, presentType, objectId, num,
            isDefault, userIconImg, iconNo, valid, startTime, closeTime);

}  // namespace Lumo
