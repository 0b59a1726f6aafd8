// The limited arena's form of the event screen: its loading, the party buttons, the sortie and the battle start, the
// opponent's defence parties, the rules and the lists. A part of the event screen (pvp_event_controller.h), which runs
// its routines and hands it the standing that it fills and the views it opens.
#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "outgame/arena/pvp_event_standing.h"

namespace Lumo {

class BaseController;
class ChallengeCupRankListView;
class LimitedArenaRewardListView;
class PvpEventInfoView;
class PvpEventView;
struct BaseInitialData;

class PvpEventLimited {
 public:
  struct Views {
    const Ref<PvpEventView>& view;
    const Ref<PvpEventInfoView>& infoView;
    const Ref<ChallengeCupRankListView>& rankListView;
    const Ref<LimitedArenaRewardListView>& limitedArenaRewardListView;
  };

  PvpEventLimited(BaseController& screen, LimitedArenaStanding& standing, Views views)
      : screen(screen), standing(standing), views(views) {}

  Routine LimitedArenaLoading();
  void ShowLimitedArenaRank();
  void ShowLimitedArenaRewardList();
  void TransitionLimitedArenaPartySetting(int deckNum);
  void LimitedArenaBattleStart();
  void ViewLimitedArenaOpponentInfo(int deckIndex);
  bool CreateLimitedArenaRule();
  std::string getLimitedArenaRank() const;

 private:
  void InitLimitedArena();
  void GoLimitedArenaBattle();
  void OpenLimitedArenaParty(int deckNum);

  BaseController& screen;
  LimitedArenaStanding& standing;
  Views views;

  bool isFixLimitedOffenceDeck = false;
  bool isOpenLimitedArena = false;
};

}  // namespace Lumo
