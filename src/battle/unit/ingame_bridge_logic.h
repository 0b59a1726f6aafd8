// Turns a battle unit into a figure for the menu screens.
#pragma once

#include "core/singleton.h"

namespace Lumo {

class OutgameBattleAvatarController : public Component {};

class IngameBridgeLogic : public Telmo::SingletonSceneAgent<IngameBridgeLogic> {
 public:
  Ref<SceneObject> BuildOutgameBattleAvatar(const Ref<SceneObject>& unit) {
    Unbuilt();
    return nullptr;
  }
};

}  // namespace Lumo
