// Starting the battle from the party screen: the checks of the party and the stage, the confirmation, and the way into
// a quest's, the challenge cup's or an arena's battle. Built on the editing (party_editing.h); the screen
// (party_controller.h) is built on it.
#pragma once

#include "outgame/party/quest/party_editing.h"

namespace Lumo {

class PartyBattleStart : public PartyEditing {
 public:
  void ConfirmBattle();
  void GoBattle();
  bool isGoAutoLap() const;

 protected:
  Ref<SceneObject> objPopupConfirmExCard;

 private:
  bool isGoBattleChallengeCup();
  bool isGoBattleChallengeCupOther() const;
  void OnQuestBattleStarted();
  void SetNowMainDeck() const;
  void GoChallengeCupBattle();
  void EnterArenaBattle(const Shared<ChallengeCupBattleRes>& res);
};

}  // namespace Lumo
