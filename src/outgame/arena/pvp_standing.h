// The player's standing in the regular arena's shown term, as the arena screen loaded it: the term, the player's
// record, the streak's bonus and whether battles are open. The screen writes it; its search for an opponent and its
// rewards read it.
#pragma once

#include "base/shared.h"

namespace Lumo {

struct PvpDataRecord;
struct PvpEntity;

struct PvpStanding {
  Shared<PvpEntity> pvpEntity;
  Shared<PvpDataRecord> myPvpData;
  int consecutivePoint = 0;
  bool isBattleTime = false;
  bool isOpenPvp = false;
};

}  // namespace Lumo
