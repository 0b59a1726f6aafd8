// A panel of the growth hub, one per growth operation: the hub shows one at a time under its tab.
#pragma once

#include "base/lifetime.h"
#include "outgame/card/card_share_variables.h"

namespace Lumo {

class SceneChangeAnimationView;

struct IEnhanceDetailController {
  virtual ~IEnhanceDetailController() = default;
  virtual EnhanceCategory Category() const = 0;
  virtual Ref<SceneChangeAnimationView> AnimationView() const = 0;
  virtual void Initialize() = 0;
  virtual void SetActive(bool isActive) = 0;
};

// After an operation's result closes: the growth hub, when it is loaded, initialises itself again and with it the
// shown panel; a stand-alone scene has only its own panel to refill.
void ReloadGrowthScreen(IEnhanceDetailController& ownPanel);

}  // namespace Lumo
