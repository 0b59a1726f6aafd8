// The state that all party screens share across scene changes.
#pragma once

#include "core/singleton.h"

namespace Lumo {

class QuestPartySingleton : public Telmo::SingletonSceneAgent<QuestPartySingleton> {
 public:
  bool isLimitedArenaDefenceDeck = false;
};

}  // namespace Lumo
