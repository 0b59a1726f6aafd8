// What a unit announces for the figures over it to show: its figure's place, the points of a hit it took or of a heal,
// a counter-attack, an additional attack, a miss and its fall; and its status, the panel that it is given and that
// panel's going in front of its side's others. The HUD's figures (hud/popup_point_controller.h) and status panels
// (hud/status_panel_controller.h) listen, each showing what befalls the unit whose figure or panel it is.
#pragma once

#include "base/math.h"
#include "base/shared.h"
#include "core/signal.h"

namespace Lumo {

class GeneralUnitController;
class StatusPanelController;
struct DamageData;

struct UnitFigures {
  static inline Signal<GeneralUnitController&> OnPlaced;
  static inline Signal<GeneralUnitController&, const Shared<DamageData>&> OnStruck;
  static inline Signal<GeneralUnitController&, int> OnHealed;
  static inline Signal<GeneralUnitController&> OnCounters;
  static inline Signal<GeneralUnitController&> OnAttacksAgain;
  static inline Signal<GeneralUnitController&, Vec3> OnMissed;
  static inline Signal<GeneralUnitController&> OnFallen;
  // Its HP or states changed, for its panel on the HUD and its skills' panels.
  static inline Signal<GeneralUnitController&> OnStatusChanged;
  // A status panel is given to the unit, which it then shows; the unit's panel goes in front of its side's others.
  static inline Signal<GeneralUnitController&, const Ref<StatusPanelController>&> OnPanelGiven;
  static inline Signal<GeneralUnitController&> OnPanelRaised;
};

}  // namespace Lumo
