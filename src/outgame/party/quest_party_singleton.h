// The state that all party screens share across scene changes.
#pragma once

#include "core/singleton.h"

namespace Lumo {

struct LimitedArenaTopRes;
struct PvpUserData;

class QuestPartySingleton : public Telmo::SingletonSceneAgent<QuestPartySingleton> {
 public:
  bool isLimitedArenaDefenceDeck = false;
  Shared<LimitedArenaTopRes> limitedArenaTopRes;
  Shared<PvpUserData> opponentPvpData;
};

}  // namespace Lumo
