// Starting the battle from the party screen: the checks of the party and the stage, the confirmation, and the way into
// a quest's, the challenge cup's or an arena's battle. A part of the party screen (party_controller.h), which runs its
// routines and hands it the shared state, the pages, the quest that it asks the server to start, the confirmation of
// a cup party without extra cards and the event that the start raises.
#pragma once

#include "base/event.h"
#include "outgame/party/quest/party_page_state.h"

namespace Lumo {

class BaseController;
class PartyPages;
class QuestSortie;
class SceneObject;
struct PvpBattleRes;

class PartyBattleStart {
 public:
  PartyBattleStart(BaseController& screen, const PartyPageState& state, PartyPages& pages, QuestSortie& sortie,
                   const Ref<SceneObject>& objPopupConfirmExCard, Event<>& OnSelectToBattle)
      : screen(screen),
        state(state),
        pages(pages),
        sortie(sortie),
        objPopupConfirmExCard(objPopupConfirmExCard),
        OnSelectToBattle(OnSelectToBattle) {}

  void ConfirmBattle();
  void GoBattle();
  bool isGoAutoLap() const;

 private:
  bool isGoBattleChallengeCup();
  bool isGoBattleChallengeCupOther() const;
  void OnQuestBattleStarted();
  void SetNowMainDeck() const;
  void GoChallengeCupBattle();
  void EnterArenaBattle(const Shared<PvpBattleRes>& res);

  BaseController& screen;
  const PartyPageState& state;
  PartyPages& pages;
  QuestSortie& sortie;
  const Ref<SceneObject>& objPopupConfirmExCard;
  Event<>& OnSelectToBattle;
};

}  // namespace Lumo
