// Which quests are open, what opens the others, what they cost, and how the last one is played again.
#pragma once

#include <string>

#include "api/callbacks.h"
#include "data/master/records/event.h"
#include "data/master/records/quest.h"
#include "data/player/records/friend_records.h"
#include "engine/routine/routine.h"
#include "outgame/quest/quest_transition_logic.h"

namespace Lumo {

struct QuestLogic {
  using OnFriends = Callback<void(const SharedList<QuestFriendListDataRecord>&)>;

  // The chapters that are open, or whose prologue still waits to be played.
  static SharedList<QuestMstRecord> GetOpenQuestQuery(int questType, int difficulty);
  // A chapter's first stage.
  static Shared<QuestSceneMstRecord> GetOpenRequirementSceneMst(int questMstId, int difficulty);
  // Names the first stage that is in this one's way. Empty when none is.
  static std::string GetChapterOpenRequirement(const Shared<QuestSceneMstRecord>& sceneMst);
  static std::string GetOpenRequirementMessage(const Shared<QuestSceneMstRecord>& sceneMst);
  static Shared<QuestSceneMstRecord> GetNearestOpenQuestInSameQuestMstId(int questSceneMstId);
  // From a battle chapter to its story, or back: to the next stage to play there. Null, and logged, without a partner.
  static Shared<QuestTransitionLogic::TransitionData> GetMutualTransitionData(int questMstId, int questType,
                                                                              int difficulty);

  static int GetQuestUseAp(int questMstId, int questSceneMstId, int partNum);
  static Shared<CampaignQuestMstRecord> GetApDownCampaignInfo(int questMstId);

  // Starts the last battle again with the same party, after using an AP item if that is wanted and needed.
  static Routine ChallengeQuestAgain(Callback<> onSuccess, Shared<QuestResultTransitionData> resultData,
                                     OnError onError);
  static void CheckForBattleParameter(const Callback<>& onSuccess, const Shared<QuestResultTransitionData>& resultData,
                                      const OnError& onError);

  // The helpers on offer for a stage.
  static Routine GetQuestFriendsFromApi(int questSceneMstId, int partNum, int questType, OnFriends onSuccess,
                                        OnError onError);

 private:
  // Uses one AP recovery item. A refusal ends the repeat, with the routine that awaits this one.
  static Routine UseApRecoverItem();
};

}  // namespace Lumo
