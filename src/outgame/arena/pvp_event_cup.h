// The cup's form of the event screen "PvpEvent": its loading of the running cup, the player's season and main party,
// the figures of that party and the view's figures, and the way to the cup party screen. A part of the event screen
// (pvp_event_controller.h), which runs its routines and hands it the standing that it fills and the view.
#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "outgame/arena/arena_party_stands.h"
#include "outgame/arena/pvp_event_standing.h"

namespace Lumo {

class BaseController;
class PvpEventView;
struct BaseInitialData;
struct ChallengeCupBattleEntity;
struct DeckCardDataRecord;

class PvpEventCup {
 public:
  using AvatarData = ArenaPartyStands::AvatarData;

  PvpEventCup(BaseController& screen, ChallengeCupStanding& standing, const Ref<PvpEventView>& view)
      : screen(screen), standing(standing), view(view) {}

  Routine ChallengeCupLoading();
  void GoNextScene(const Shared<ChallengeCupBattleEntity>& entity);
  static void ShowAlertPopup(const std::string& message);
  // The streak from which the cup's bonus starts: the bonus rows are sorted in place by id.
  static int StartBonusVictoryCount();

 private:
  void SetUI();
  Routine ReloadLater();
  void BuildAvatars();
  void TransitionPartyEdit();

  BaseController& screen;
  ChallengeCupStanding& standing;
  const Ref<PvpEventView>& view;

  int myRank = 0;
  SharedList<DeckCardDataRecord> deckCardData;
  std::vector<AvatarData> avatarDataList;
  int iStartBonusVictoryCount = 0;
};

}  // namespace Lumo
