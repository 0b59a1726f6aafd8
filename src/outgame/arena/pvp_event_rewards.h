// The ranking rewards of both events on the event screen, received once their battles are over: the request, the
// records that arrived, and the one message that lists them. Built on the limited arena's form (pvp_event_limited.h);
// the screen (pvp_event_controller.h) is built on it.
#pragma once

#include "outgame/arena/pvp_event_limited.h"

namespace Lumo {

struct ChallengeCupRewardRes;
struct LimitedArenaRewardRes;

class PvpEventRewards : public PvpEventLimited {
 public:
  void GetReward();
  void GetLimitedArenaReward();

 private:
  void ShowCupReward(const ChallengeCupRewardRes& res);
  Routine MarkRewardDone();
  void ShowLimitedArenaReward(const LimitedArenaRewardRes& res);
};

}  // namespace Lumo
