// Holds back the scenario of the effects preview scene until the player's account is ready, so that its first page
// finds the player's data.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class TesselEffectsSceneStarter : public Component {
 public:
  Ref<SceneObject> advSceneRootObject;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(Start()); }

 private:
  Routine Start();
};

}  // namespace Lumo
