// What a won quest battle hands to the result screen. Its readers change nothing in it.
#pragma once

#include <string>
#include <vector>

#include "data/player/records/music_data_record.h"
#include "data/player/records/quest_records.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct QuestDropRewardData;
struct RewardDiff;

struct QuestResultTransitionData : BaseInitialData {
  SharedList<QuestDropRewardData> questDropRewardDataList;
  std::vector<std::string> achievementMissionTitleList;
  std::vector<std::string> achievementSubMissionTitleList;
  int ownFollowCount = 0;
  int helperFollowerCount = 0;
  bool isGetFirstClearReward = false;
  SharedList<QuestProgressDataRecord> questProgressDataList;
  SharedList<MusicDataRecord> musicDataList;
  std::vector<int> notOwnedCardMstIdList;
  Shared<RewardDiff> rewardDiff;
  std::vector<int> clearedBattleMissionIds;  // in earlier battles
  std::vector<int> clearBattleMissionIds;    // in this one
};

}  // namespace Lumo
