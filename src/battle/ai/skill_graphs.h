// The two graphs by which the enemies, and the player's side in auto mode, choose their skills. They sit on the battle
// manager's object. A check runs to its end within one call, so that no tap can come between a choice and its use.
#pragma once

#include <string>

#include "base/callback.h"
#include "kits/state_graph/state_graph.h"

namespace Lumo {
class GeneralUnitController;
}

namespace Lumo::SkillGraphs {

inline constexpr char kAutoSkill[] = "AutoSkill";
inline constexpr char kConditionalSkill[] = "ConditionalSkill";

// Brings back the fallen, heals, cures, and otherwise attacks, strengthens or weakens.
void BuildAutoSkill(StateGraph& graph);
// Tries each kind of action condition in turn.
void BuildConditionalSkill(StateGraph& graph);

// Whether an enemy leaves out its attack because the next decision is going to run one of its conditional skills: a
// checker of the conditional-skill graph finds one of its conditions that is going to hold once the attack's turn is
// over. The battle's cycle is handed it.
Callback<bool(GeneralUnitController&)> HoldsBackAttack(const StateGraph& conditionalSkill);

// False when the object has no graph of that name.
bool StartCheck(const SceneObject& owner, const std::string& graphName);

}  // namespace Lumo::SkillGraphs
