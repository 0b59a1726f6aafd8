// What a unit announces to the rest of the battle that it fights in: the blow that left it at 0 HP, which may decide
// the battle (core/battle_outcome.h); its coming back by a revival state or a skill (revived or summoned), after
// which it takes turns again (core/attack_unit_turn_manager.h); the seconds by which a state of its own cuts its
// skills' cool times after a normal attack (skill/skill_use_controller.h); and its entering the field, its leaving
// it and its coming back, which its entrance and exit (action/) play.
#pragma once

#include "core/signal.h"

namespace Lumo {

class GeneralUnitController;

struct UnitSignals {
  static inline Signal<GeneralUnitController&> OnFelled;
  static inline Signal<GeneralUnitController&> OnRevived;
  static inline Signal<GeneralUnitController&, float> OnCoolTimeCut;
  // It enters the field after that many seconds, as a summon does; it leaves the field, beaten; it is back on the
  // field before its exit has ended, revived or summoned.
  static inline Signal<GeneralUnitController&, float> OnSummoned;
  static inline Signal<GeneralUnitController&> OnLeaving;
  static inline Signal<GeneralUnitController&> OnBack;
};

}  // namespace Lumo
