// What a unit announces for the figures over it to show: its figure's place, the points of a hit it took or of a heal,
// a counter-attack, an additional attack, a miss and its fall; and its status. The HUD's figures
// (hud/popup_point_controller.h) and status panels (hud/status_panel_controller.h) listen, each showing what befalls
// the unit whose figure or panel it is.
#pragma once

#include "base/math.h"
#include "base/shared.h"
#include "core/signal.h"

namespace Lumo {

class GeneralUnitController;
struct DamageData;

struct UnitFigures {
  static inline Signal<GeneralUnitController&> OnPlaced;
  static inline Signal<GeneralUnitController&, const Shared<DamageData>&> OnStruck;
  static inline Signal<GeneralUnitController&, int> OnHealed;
  static inline Signal<GeneralUnitController&> OnCounters;
  static inline Signal<GeneralUnitController&> OnAttacksAgain;
  static inline Signal<GeneralUnitController&, Vec3> OnMissed;
  static inline Signal<GeneralUnitController&> OnFallen;
  // Its HP or states changed, for its panel on the HUD; true while it is still entering the field.
  static inline Signal<GeneralUnitController&, bool> OnStatusChanged;
};

}  // namespace Lumo
