// Builds the entries of a chapter's battle stage list for one difficulty.
#pragma once

#include <string>
#include <vector>

#include "core/constants/quest_common_const.h"
#include "data/entity/quest/quest_scene_base_logic.h"
#include "data/master/records/event.h"
#include "screen/transition/quest_items.h"

namespace Lumo {

enum class EnumAnimSceneType { None, Free, Unlock, Step };
enum class EnumCampainType { None, ApHalf };

// One stage of the list.
struct QuestSceneEntry {
  EnumAnimSceneType enumAnimType = EnumAnimSceneType::None;  // still to play
  int iQuestId = 0;                                          // the stage
  int iQuestSceneType = 0;
  int iViewType = 0;
  std::string strName;
  std::string strChapterName;
  std::string strSceneDetailPath, strSceneIconPath;
  bool isNew = false, isClear = false, isFree = false, isOpen = false, isRemain = false, isLimitQuest = false;
  bool isGotFirstReward = false, isExistFirstReward = false;
  int iUnderWayNum = 0;  // parts
  int iPartNum = 0;      // parts played
  int iClearCount = 0;
  DateTime dateClose;
  std::vector<QuestMissionViewData> questMissions;

  // Of the next part.
  std::string strStaminaType = "AP";
  int iAp = 0, iLv = 0, iWave = 0;
  EnumCampainType enumCampainType = EnumCampainType::None;

  // What opens a locked stage: a text, or a mission.
  std::string strOpenRequirement;
  int iMissionMstId = 0;
  int64_t iMissionDataId = 0;
  bool isMissionView = false;

  int GetQuestMissionIndex(int missionMstId) const;
  // A one-part stage starts over every time.
  int NextPartNum() const;
};

class QuestSceneLogic : public QuestSceneBaseLogic {
 public:
  using Difficulty = QuestCommonConst::Difficulty;

  QuestSceneLogic(int questMstId, Difficulty listed);

  Shared<CampaignQuestMstRecord> CampaignMst;  // as of the construction
  Difficulty difficulty;

  void SetDifficulty(Difficulty listed) { difficulty = listed; }
  Shared<CampaignQuestMstRecord> GetApDownCampaignMst() const;
  bool IsLimitQuestHasReached() const;
  bool IsLimitQuestHasReached(int& clearCount) const;
  bool IsOpenDifficulty(Difficulty targetDifficulty) const;

  // The open stages and the first locked one behind each. The arguments are the stage just played and those it opened.
  SharedList<QuestSceneEntry> GetQuestSceneList(
      const Progress& progressData = nullptr,
      const SharedList<QuestProgressDataRecord>& newOpenProgressDataList = {}) const;
  // Battles have no recollections.
  SharedList<QuestSceneEntry> GetQuestListByRemain() const { return {}; }
  Shared<QuestSceneEntry> MakeSceneData(EnumAnimSceneType animType, const Stage& sceneMst, const Progress& progressData,
                                        const Shared<MissionMstRecord>& missionMst,
                                        const SharedList<MissionMstRecord>& questMissions, bool isLock) const;

 private:
  bool IsItemWindowOpen() const;
  void SetNextPart(QuestSceneEntry& entry, const Progress& progressData) const;
};

}  // namespace Lumo
