// What put a state on a unit. The numbers are stored in battle saves.
#pragma once

namespace Lumo {

enum class StateSource {
  None,  // as a filter: any source
  SpecialAttack,
  PassiveSkill,
  MusicEffect,
  LeaderSkill,
  SupportCard,
  Campaign,
  AssistParty,
  MusicSwitch,
  SpecialAbility,
  FieldEffect,
};

}  // namespace Lumo
