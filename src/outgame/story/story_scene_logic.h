// Builds the rows of a story chapter's stage list.
#pragma once

#include "outgame/quest/quest_scene_logic.h"

namespace Lumo {

class StorySceneLogic : public QuestSceneBaseLogic {
 public:
  using QuestSceneBaseLogic::QuestSceneBaseLogic;

  // The open stages and the first locked one. Those in the argument have their unlock animation still to play.
  SharedList<QuestSceneEntry> GetQuestSceneList(const SharedList<QuestProgressDataRecord>& newOpenList = {}) const;
  // The stages that have been watched, here or in a reprint.
  SharedList<QuestSceneEntry> GetQuestListByRemain() const;
  Shared<QuestSceneEntry> MakeSceneData(EnumAnimSceneType animType, const Stage& sceneMst, const Progress& progress,
                                        bool isLock) const;

 private:
  SharedList<QuestSceneMstRecord> OnePartStages() const;
};

}  // namespace Lumo
