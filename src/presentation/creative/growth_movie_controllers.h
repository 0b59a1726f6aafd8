// The stage controllers of the awakening and limit-break presentations. The card screens put the pictures into their
// renderers and activate them; shown, they silence every sound (once the sound system is ready), and hidden they fade
// the sound effects out.
#pragma once

#include "engine/ui/node.h"

namespace Lumo {

class PendulumUnitController;
class UiImage;

class GrowthMovieController : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

struct CardEvolutionBy2MaterialsParameters {
  Ref<SceneObject> MovieRoot;
  Ref<UiImage> BaseCard, EvolvedCard, MaterialImageA, MaterialImageB;
};

struct CardEvolutionBy3MaterialsParameters {
  Ref<SceneObject> MovieRoot;
  Ref<UiImage> BaseCard, EvolvedCard, MaterialImageA, MaterialImageB, MaterialImageC;
};

class CardEvolutionController : public GrowthMovieController {
 public:
  CardEvolutionBy2MaterialsParameters CardEvolutionBy2Materials;
  CardEvolutionBy3MaterialsParameters CardEvolutionBy3Materials;

  ui::Node Layout();
};

class GearCardLimitBreakController : public GrowthMovieController {
 public:
  Ref<UiImage> BaseCard, MaterialCard, LimitBrokenCard;

  ui::Node Layout();
};

// Its stage swings a charm on a chain as the cards meet.
class SupportCardLimitBreakController : public GrowthMovieController {
 public:
  Ref<UiImage> BaseCard, MaterialCard, LimitBrokenCard;

  ui::Node Layout();

 protected:
  void OnEnable() override;

 private:
  Ref<PendulumUnitController> pendulum;
};

}  // namespace Lumo
