// The field of every battle: the camera, the background, the two sides (see BattleSide), the effects and the components
// of the rules, bound to the battle's fields. Each mode's layout puts it beside the HUD.
#pragma once

#include "engine/ui/node.h"

namespace Lumo {

class BattleManager;

ui::Node BattleField(BattleManager& battle, ui::Node allySide, ui::Node enemySide,
                     ui::Node targetSelectSystem = nullptr);

}  // namespace Lumo
