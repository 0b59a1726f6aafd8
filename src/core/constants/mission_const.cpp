/*
 * Reads a mission's numbered targets and finds out whether the mission concerns a given quest
 * scene, with the condition table telling which target to compare.
 */
#include "core/constants/mission_const.h"

#include "base/seq.h"
#include "data/master/records/mission.h"

namespace Lumo {

int MissionConst::GetTarget(const MissionMstRecord& record, int targetNum) {
  const std::array targets = {record.target1, record.target2, record.target3, record.target4};
  // Numbers start at 1: 4 reads index 3, while 0 and 5 give -1.
  return targetNum >= 1 && targetNum <= seq::Size(targets) ? targets.at(targetNum - 1) : -1;
}

// A condition type missing from the table gives false, whatever its targets hold.
bool MissionConst::IsMissionTargetQuest(const MissionMstRecord& record, int questSceneMstId) {
  return seq::Any(QuestMissionConditions, [&](const ConditionInfo& condition) {
    return record.conditionType == condition.TypeName &&
           GetTarget(record, condition.TargetQuestScene) == questSceneMstId;
  });
}

}  // namespace Lumo
