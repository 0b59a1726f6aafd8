// The two graphs by which the enemies, and the player's side in auto mode, choose their skills. They sit on the battle
// manager's object. A check runs to its end within one call, so that no tap can come between a choice and its use.
#pragma once

#include <string>

#include "kits/state_graph/state_graph.h"

namespace Lumo::SkillGraphs {

inline constexpr char kAutoSkill[] = "AutoSkill";
inline constexpr char kConditionalSkill[] = "ConditionalSkill";

// Brings back the fallen, heals, cures, and otherwise attacks, strengthens or weakens.
void BuildAutoSkill(StateGraph& graph);
// Tries each kind of action condition in turn.
void BuildConditionalSkill(StateGraph& graph);

// False when the object has no graph of that name.
bool StartCheck(const SceneObject& owner, const std::string& graphName);

}  // namespace Lumo::SkillGraphs
