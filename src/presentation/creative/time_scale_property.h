// Lets an animation slow down or speed up the whole game, for as long as this component is enabled.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/host.h"

namespace Lumo {

class TimeScaleProperty : public Component {
 public:
  float TimeScale = 1;

 protected:
  void OnEnable() override { backedUpTimeScale = Time::Scale(); }
  void OnDisable() override { Time::SetScale(backedUpTimeScale); }

 private:
  void OnFrame() override { Time::SetScale(TimeScale); }

  float backedUpTimeScale = 1;
};

}  // namespace Lumo
