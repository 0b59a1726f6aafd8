// The quest that a party screen prepares for, and the road from its battle button to the battle scene.
#pragma once

#include <cstdint>
#include <string>

#include "api/callbacks.h"
#include "base/callback.h"
#include "data/player/records/friend_records.h"
#include "screen/effect/enemy_attribute_logic.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/base_initial_data.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

class QuestSortie {
 public:
  // What the scenario before a battle does when it ends.
  static void NextSceneAction(const std::string& nextScene, const Shared<BaseInitialData>& data);

  int QuestType = 0;
  int QuestMstId = 0;
  int QuestSceneMstId = 0;
  int QuestPartNum = 0;
  int FriendUserId = 0;
  Shared<QuestFriendListDataRecord> friendDataRecord;

  struct Battle {
    std::string sceneName;
    int deckDataId = 0;  // 0: a fixed party
    int requestedQuestType = 0;
    Callback<> onStarted;  // after the hand-over state is written
    OnError onOtherError;  // for errors other than stale data
  };

  void TakeQuest(const Shared<QuestPartyTransitionData>& quest);
  // 0 without a quest.
  int getBattleStamina() const;
  EnemyAttributeLogic Enemies(int partNum) const;
  // Asks the server to start the battle and leaves the screen accordingly. `screen` is the party screen that holds this
  // quest.
  Routine CheckForBattleParameter(Ref<BaseController> screen, Battle battle);

 private:
  void EnterBattle(BaseController& screen, const Battle& battle, int64_t battleId) const;
  void SaveLocalData(int deckDataId, int64_t battleId) const;
  void LeaveRefused(const std::string& reason) const;
  static void ReloadProgress(const std::string& reason);
};

}  // namespace Lumo
