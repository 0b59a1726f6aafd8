// The screen "QuestParty": the party check before a quest, the deck menu, and the parties of the challenge cup and the
// limited arena. Its sub-screens return to it with a record, while the pages wait in QuestPartySingleton.
//
// The screen's own part: entering in each mode, or back from a sub-screen, its header, music and tutorial. It is built
// on the screen's other jobs, each a class of its own, from the bottom: the pages (party_pages.h), the editing
// (party_editing.h) and the battle's start (party_battle_start.h). Its layout is in quest_party_layouts.cpp.
#pragma once

#include "outgame/party/quest/party_battle_start.h"

namespace Lumo {

class PartyController : public PartyBattleStart {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

 private:
  Routine SetUp(Shared<BaseInitialData> data);
  void EnterDeckMenu();
  void EnterQuest(const Shared<QuestPartyTransitionData>& quest);
  Routine EnterChallengeCup(Shared<ChallengeCupBattleEntity> cup);
  Routine EnterLimitedArena(Shared<LimiteArenaEntity> arena);
  // False when the record is no sub-screen's.
  bool ReturnFromSubScreen(const Shared<BaseInitialData>& data);
  void ApplyReturn(const Shared<BaseInitialData>& data);
  void SetEventParameter();
  void SetUpMode();
  void PlayBgm() const;
  void SetHeader();
  bool PlayTutorialIfNeeded();
  void OnInitialized();
};

}  // namespace Lumo
