// The rules that the battle and the story stage lists share: which stages of a chapter are listed, locked or hidden.
#pragma once

#include <string>

#include "data/master/records/mission.h"
#include "data/master/records/quest.h"
#include "data/player/records/quest_records.h"

namespace Lumo {

class QuestSceneBaseLogic {
 public:
  using Stage = Shared<QuestSceneMstRecord>;
  using Progress = Shared<QuestProgressDataRecord>;

  explicit QuestSceneBaseLogic(int questMstId);

  Shared<QuestMstRecord> QuestMst;
  int QuestMstId() const { return QuestMst->questMstId; }
  int QuestType() const { return QuestMst->questType; }

  // By sortNum; of every difficulty for one below 1.
  SharedList<QuestSceneMstRecord> GetSceneMstList(int difficulty) const;
  // Always true. A stage that it finds unlocked for the first time gets its "new" badge.
  bool IsViewQuestScene(const Stage& sceneMst, const Progress& progressData, bool& isLock) const;

  // A stage with progress of its own has its previous stage behind it, but not yet its second previous one.
  static bool IsClearedPrevQuest(const Stage& sceneMst, const Progress& progressData);
  static bool IsClearedSubPrevQuest(const Stage& sceneMst);
  static bool IsClearedPrevAll(const Stage& sceneMst, const Progress& progressData);
  static SharedList<QuestSceneMstRecord> GetNoneClearedPrevQuests(const Stage& sceneMst, const Progress& progressData);

  bool IsHiddenByPictorial(const Stage& sceneMst) const;
  // Gives the mission that opens an event stage, if there is one.
  bool IsHiddenByMission(const Stage& sceneMst, Shared<MissionMstRecord>& missionMst) const;
  void SetNewBadge(int questSceneMstId) const;
  DateTime GetCloseTime(int questSceneMstId) const;

  std::string GetOpenRequirement(const Stage& sceneMst) const;
  std::string GetOpenRequirement(const Shared<MissionMstRecord>& missionMst) const { return missionMst->missionTitle; }
  static std::string GetOpenRequirementMessage(const Stage& requirement);

 protected:
  static constexpr int kHiddenUntilReleased = 2;  // an appearanceType
};

}  // namespace Lumo
