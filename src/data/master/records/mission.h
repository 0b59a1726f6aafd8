// Records of missions.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

// A mission with its condition, its reward and its place in the lists, all in one row.
struct MissionMstRecord : RecordBase {
  int missionMstId = 0;
  std::string missionTitle;
  int category = 0;
  int type = 0;
  // Points to another row of this same table, so missions form chains; 0 is the value when none is
  // set.
  int prevMissionMstId = 0;
  int isRepeat = 0;
  int conditionsCount = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
  int valid = 0;
  // A bool, while isRepeat and valid beside it are ints. Keep the types apart when comparing or
  // copying flags.
  bool isListView = false;
  std::string imgKey;
  std::string conditionType;
  int target1 = 0;
  int target2 = 0;
  int target3 = 0;
  int target4 = 0;
  int groupSequence = 0;
  int viewSiequence = 0;
  int targetSceneCodeId = 0;
  DateTime updatedTime;
  DateTime startTime;
  DateTime closeTime;
};
LUMO_RECORD(MissionMstRecord, RecordBase, missionMstId, missionTitle, category, type, prevMissionMstId, isRepeat,
            conditionsCount, presentType, objectId, num, valid, isListView, imgKey, conditionType, target1, target2,
            target3, target4, groupSequence, viewSiequence, targetSceneCodeId, updatedTime, startTime, closeTime);

}  // namespace Lumo
