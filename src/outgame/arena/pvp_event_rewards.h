// The ranking rewards of both events on the event screen, received once their battles are over: the request, the
// records that arrived, and the one message that lists them. A part of the event screen (pvp_event_controller.h),
// whose component runs its routines, and which hands it both forms' standing, whose reward marks it sets, and its view,
// whose medal count follows the medals that a reward brings.
#pragma once

#include "engine/routine/routine.h"
#include "outgame/arena/pvp_event_standing.h"

namespace Lumo {

class Component;
class PvpEventView;
struct ChallengeCupRewardRes;
struct LimitedArenaRewardRes;

class PvpEventRewards {
 public:
  PvpEventRewards(Component& screen, ChallengeCupStanding& cup, LimitedArenaStanding& limited,
                  const Ref<PvpEventView>& view)
      : screen(screen), cup(cup), limited(limited), view(view) {}

  void GetReward();
  void GetLimitedArenaReward();

 private:
  void ShowCupReward(const ChallengeCupRewardRes& res);
  Routine MarkRewardDone();
  void ShowLimitedArenaReward(const LimitedArenaRewardRes& res);
  void ShowMedals();

  Component& screen;
  ChallengeCupStanding& cup;
  LimitedArenaStanding& limited;
  const Ref<PvpEventView>& view;
  // A reward's request is out and its answer has not come: the buttons take no tap meanwhile.
  bool asking = false;
};

}  // namespace Lumo
