// What the effects on skills announce, for the skills' rules to carry out as they act: the cool-downs of a unit's
// special attacks shortened or lengthened, and one of its skills exchanged for another. The slots listen, and the
// battle hands a conversion to its skill manager.
#pragma once

#include "base/lifetime.h"
#include "battle/data/skill_effect_data.h"
#include "core/signal.h"

namespace Lumo {

class GeneralUnitController;
class SpecialAttack;

struct SkillEffectSignals {
  // The target, the skill's user and the special attack that fires, whose fresh cool-down the user keeps, and by how
  // many seconds.
  static inline Signal<GeneralUnitController&, const GeneralUnitController&, const Ref<SpecialAttack>&, float>
      OnCoolTimeShortened;
  static inline Signal<GeneralUnitController&, float> OnCoolTimeLengthened;
  // The user, and which of its skills (by the kind and the master id) becomes which.
  static inline Signal<GeneralUnitController&, SkillEffectData::ConvertCategory, int, int> OnSkillConverted;
};

}  // namespace Lumo
