// Two small components of every battle scene.
#pragma once

#include "core/singleton.h"

namespace Lumo {

// Shows or hides a filter over the field, where a scene has one.
class BattleDisplayFilterManager : public SingletonSceneAgent<BattleDisplayFilterManager> {
 public:
  void FilterDispCtr(bool isDisp) {
    if (TestDF) TestDF->SetActive(isDisp);
  }

  Ref<SceneObject> TestDF;
};

// A battle replaces the shared scene, so it brings its own copy of the shared card views.
class SingletonLoader : public Component {
 private:
  void OnCreate() override;
};

}  // namespace Lumo
