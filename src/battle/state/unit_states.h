// Declares every unit-state class: the families, the ones with logic of their own, and one for each row of the table.
#pragma once

#include "battle/state/special_states.h"

namespace Lumo {

#define OWN_STATE(Name)
#define STATE(Name, Parent, key, traits)         \
  class Name : public Parent {                   \
    LUMO_STATE_CLASS(Name, Parent, key, traits); \
  };
#include "battle/state/state_table.def"
#undef STATE
#undef OWN_STATE

}  // namespace Lumo
