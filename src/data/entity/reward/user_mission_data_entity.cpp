/*
 * Builds one display form from two sources: a master mission with the player's optional row, or a
 * location mission that carries its progress with it. Both constructors fill progress and mission
 * fields first and then share SetReward for the reward. Fields that a source does not supply keep
 * their defaults from the class.
 */
#include "data/entity/reward/user_mission_data_entity.h"

#include "base/strings.h"
#include "core/constants/common_const.h"
#include "data/entity/reward/mission_utility.h"
#include "data/entity/reward/reward_name.h"
#include "data/master/item_repositories.h"

namespace Lumo {

UserMissionDataEntity::UserMissionDataEntity(const Shared<UserMissionDataRecord>& missionData,
                                             const Shared<MissionMstRecord>& missionMst) {
  // Without a player row the progress stays at zero and isOpen stays false. The master row has no
  // such check and must not be null.
  if (missionData) {
    userMissionDataId = missionData->userMissionDataId;
    userId = missionData->userId;
    limitTime = missionData->limitTime;
    currentCount = missionData->currentCount;
    noDeadline = missionData->noDeadline;
    status = missionData->status;
    isOpen = true;
  }
  missionMstId = missionMst->missionMstId;
  missionTitle = MissionUtility::ConvertTitle(missionMst);
  category = missionMst->category;
  type = missionMst->type;
  conditionsCount = missionMst->conditionsCount;
  startTime = missionMst->startTime;
  imgKey = missionMst->imgKey;
  groupSequence = missionMst->groupSequence;
  viewSiequence = missionMst->viewSiequence;
  targetSceneCodeId = missionMst->targetSceneCodeId;
  SetReward(missionMst->presentType, missionMst->objectId, missionMst->num);

  // Has to follow SetReward, which sets presentType and names the icon by its number. The longer
  // text with the description replaces that name only if the icon row exists.
  if (FindPresentType(presentType) != PresentType::icon) return;
  if (const auto icon = UserIconMstModelRepository::Instance()->GetMstById(objectId))
    presentName = CommonConst::PLAYER_ICON_NAME + ("\n" + icon->description);
}

UserMissionDataEntity::UserMissionDataEntity(const Shared<LocationMissionData>& locationMissionData) {
  const LocationMissionData& mission = *locationMissionData;
  userMissionDataId = str::ParseLong(mission.locationMissionDataId);
  userId = mission.userId;
  limitTime = mission.closeTime;
  currentCount = mission.count;
  // IsMissionRewardReceived() tests for 1, so a received time other than the default is turned
  // into that value. The source's own status goes to achieved instead.
  status = mission.receivedTime != DateTime() ? 1 : 0;
  achieved = mission.status;
  isOpen = true;
  missionMstId = mission.locationMissionMstId;
  // The title is taken as it stands, without the template conversion that master missions go
  // through.
  missionTitle = mission.missionTitle;
  conditionsCount = mission.totalCount;
  startTime = mission.startTime;
  closeTime = mission.closeTime;
  SetReward(mission.presentType, mission.objectId, mission.num);
}

void UserMissionDataEntity::SetReward(const std::string& kindName, int rewardId, int count) {
  presentType = kindName;
  objectId = rewardId;
  num = count;
  // For an unknown kind the raw type, id and count are kept, while name and serial stay at their
  // defaults.
  if (const auto kind = FindPresentType(presentType)) {
    presentName = RewardName(*kind, objectId);
    cardSerial = RewardCardSerial(*kind, objectId);
  }
}

}  // namespace Lumo
