// A mission joined with the player's progress on it, for display.
#pragma once

#include <string>

#include "data/master/records/mission.h"
#include "data/player/records/mission_records.h"

namespace Lumo {

struct UserMissionDataEntity {
  // `missionData` is null while the player has no row for the mission.
  UserMissionDataEntity(const Shared<UserMissionDataRecord>& missionData, const Shared<MissionMstRecord>& missionMst);
  explicit UserMissionDataEntity(const Shared<LocationMissionData>& locationMissionData);

  bool IsMissionCleared() const { return currentCount >= conditionsCount; }
  bool IsMissionRewardReceived() const { return status == 1; }

  // The player's progress.
  int64_t userMissionDataId = 0;
  int userId = 0;
  int currentCount = 0;
  int status = 0;
  int noDeadline = 0;
  int achieved = 0;
  bool isOpen = false;
  DateTime limitTime, receivedTime, createdTime, updatedTime;

  // The mission.
  int missionMstId = 0;
  std::string missionTitle;
  int category = 0;
  int type = 0;
  int prevMissionMstId = 0;
  int isRepeat = 0;
  int conditionsCount = 0;
  int valid = 0;
  DateTime startTime, closeTime;
  std::string imgKey;
  int groupSequence = 0;
  int viewSiequence = 0;
  int targetSceneCodeId = 0;

  // Its reward.
  std::string presentType;
  int objectId = 0;
  int num = 0;
  std::string presentName;
  std::string presentImage;
  int cardSerial = 0;

 private:
  void SetReward(const std::string& kindName, int rewardId, int count);
};

}  // namespace Lumo
