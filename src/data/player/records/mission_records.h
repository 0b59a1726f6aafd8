// The player's progress on missions. These come in responses and are never stored.
#pragma once

#include "base/record.h"

namespace Lumo {

struct UserMissionDataRecord : RecordBase {
  int64_t userMissionDataId = 0;
  int userId = 0;
  int missionMstId = 0;
  int currentCount = 0;
  int status = 0;  // 1: reward received
  int noDeadline = 0;
  DateTime limitTime;
  DateTime receivedTime;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(UserMissionDataRecord, RecordBase, userMissionDataId, userId, missionMstId, currentCount, status,
            noDeadline, limitTime, receivedTime, createdTime, updatedTime);

// A check-in mission together with the player's progress on it.
struct LocationMissionData {
  std::string locationMissionDataId;  // a decimal number
  int locationMissionMstId = 0;
  int userId = 0;
  int status = 0;
  int count = 0;
  DateTime receivedTime;
  DateTime createdTime;
  DateTime updatedTime;
  int locationEventScheduleMstId = 0;
  DateTime startTime;
  DateTime closeTime;
  std::string missionTitle;
  std::string conditionType;
  std::string latitude;
  std::string longitude;
  int distance = 0;
  int totalCount = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
  int displayOrder = 0;
  int valid = 0;
};
LUMO_RECORD(LocationMissionData, void, locationMissionDataId, locationMissionMstId, userId, status, count, receivedTime,
            createdTime, updatedTime, locationEventScheduleMstId, startTime, closeTime, missionTitle, conditionType,
            latitude, longitude, distance, totalCount, presentType, objectId, num, displayOrder, valid);

}  // namespace Lumo
