// The developers' pieces of every battle scene: the console's options and log, the speed view on "DebugArea" and the
// console itself. None of them is there while the developer switch is off.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

class BattleManager;
class SceneObject;

std::vector<ui::Node> BattleDebugParts();
// Hands the console to the pause panel, once the scene is built.
void WireBattleDebugParts(SceneObject& hud, BattleManager& battle);

}  // namespace Lumo
