// What the party editors need to start, shared by their rows in the catalogue.
#pragma once

#include "engine/scene/catalogue.h"
#include "outgame/music/music_transition_data.h"
#include "outgame/party/party_transition_data.h"

namespace Lumo {

// The choice that one of an editor's own sub-screens (cards, support cards, music, formation) hands back to it, which
// only an editor already set up can take.
inline bool IsPartyChoice(const SceneRecord* handed) {
  return dynamic_cast<const QuestPartySelectTwoPainTransitionData*>(handed) ||
         dynamic_cast<const ExCardTransitionData*>(handed) || dynamic_cast<const MusicSelectTransitionData*>(handed) ||
         dynamic_cast<const FormationTransitionData*>(handed);
}

}  // namespace Lumo
