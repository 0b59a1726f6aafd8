// The screen "ConditionsQuestParty": a stage's own party of five, which must meet the stage's conditions.
#pragma once

#include <vector>

#include "data/player/records/deck_records.h"
#include "engine/ui/node.h"
#include "outgame/party/special/special_quest_party.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

class ConditionsQuestPartyListView : public SpecialQuestPartyListView {
 public:
  ui::Node Layout();
  void OnClickAttackConditions() override;
};

class ConditionsQuestPartyController : public SpecialQuestPartyController {
 public:
  ConditionsQuestPartyController();

  ui::Node Layout();
  void ConfirmBattle() override;
  void OnClickGoBattle() override;
  void OnClickFightInfo() override;
  // Unlike QuestConditionsLogic, this knows "gearCount", and fails every row whose type it does not know exactly.
  static bool IsMatchConditons(int questSceneMstId, const std::vector<int>& cardMstIds);

 private:
  Routine Enter(Shared<BaseInitialData> data) override;
  void ShowScreen() override;
  void updateButtonBlock() override;
  int EnemyPartNum() const override { return 1; }
  Shared<DeckDataRecord> StoredDeck() const;
  // Whether the party on display could go into battle.
  bool isSavedParty() const;
};

}  // namespace Lumo
