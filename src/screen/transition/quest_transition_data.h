// The parameters of the quest screens. The back history keeps them, so a screen clears what it must not show twice.
#pragma once

#include <string>
#include <vector>

#include "core/constants/quest_common_const.h"
#include "data/player/records/obtained_stuffs.h"
#include "data/player/records/quest_records.h"
#include "screen/scene/base_initial_data.h"
#include "screen/transition/quest_items.h"

namespace Lumo {

// What one play changed.
struct QuestProgressTransitionData {
  Shared<QuestProgressDataRecord> RecentPlayData;
  SharedList<QuestProgressDataRecord> NewOpenList;
  QuestCommonConst::Difficulty NewOpenDifficulty = QuestCommonConst::Difficulty::Undefined;
  int NewOpenQuestMstId = 0;  // a chapter of the same kind

  bool IsNewOpenQuest() const { return !NewOpenList.empty(); }
  bool IsNewOpenChapter() const { return NewOpenQuestMstId != 0; }
};

struct QuestSelectTransitionData : BaseInitialData {
  bool IsRemine = false;  // recollection mode
  bool IsStepTutorial = false;
};

struct QuestTransitionData : BaseInitialData {
  static constexpr int TYPE_MAIN = 1, TYPE_SIDE = 2, TYPE_EVENT = 3, TYPE_SPECIAL = 4, TYPE_HEXA = 8, TYPE_QV = 9,
                       TYPE_CONDITIONS = 12, TYPE_TRAINING = 18;

  int QuestType = 0;
};

struct QuestChapterTransitionData : QuestTransitionData {
  int QuestMstId = 0;  // to centre on
  bool IsRemine = false;
  bool IsCloseTab = false;  // start on the chapters that are not open
  bool IsStepTutorial = false;
  QuestCommonConst::Difficulty Difficulty = QuestCommonConst::Difficulty::Normal;
  Shared<QuestProgressTransitionData> QuestProgress;
};

struct QuestSceneTransitionData : QuestTransitionData {
  int QuestMstId = 0;
  bool IsRemine = false;
  bool IsStepTutorial = false;
  int SelectQuestSceneMstId = 0;  // to centre on
  QuestCommonConst::Difficulty Difficulty = QuestCommonConst::Difficulty::Normal;

  // What the last play brought.
  bool isGetFirstClearReward = false;
  Shared<RewardData> firstClearRewardData;
  std::vector<std::string> achievementMissionTitleList;
  std::vector<int> rewardMusicMstIdList;
  Shared<QuestProgressTransitionData> QuestProgress;
};

struct QuestFriendTransitionData : QuestTransitionData {
  int QuestMstId = 0;
  int QuestSceneMstId = 0;
  int QuestPartNum = 0;
  bool IsQuestClear = false;
  std::vector<QuestMissionViewData> QuestMissions;
};

struct QuestFriendListDataRecord;

struct QuestPartyTransitionData : QuestTransitionData {
  int QuestMstId = 0;
  int QuestSceneMstId = 0;
  int QuestPartNum = 0;
  int FriendUserId = 0;
  Shared<QuestFriendListDataRecord> FriendRecord;
  bool IsQuestClear = false;
  std::vector<QuestMissionViewData> QuestMissions;
};

struct QuestBattleStartTransitionData : BaseInitialData {
  int fixedFriendMstId = 0;
  int questBattleDataId = 0;
};

}  // namespace Lumo
