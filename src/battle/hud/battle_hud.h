// Everything that a battle shows over its field: status and skill panels, the music switch, damage popups, cut-ins,
// the auto and speed switches and the pause panel.
#pragma once

#include "battle/presentation/effect_pieces.h"
#include "engine/ui/node.h"

namespace Lumo {

class BattleManager;

// Goes beside BattleField in a mode's layout. It binds the battle's skillManager, musicSwitchManager, ConditionalSkill,
// MainCamera, UICanvas, pullDownMenuController and pausePanelController, and gives both sides their popup points.
// `modeParts` join the panels' canvas, whose top left corner (480 x 130) is left free for them. `enemyPanels` holds an
// EnemyPanelsController and a SkillEnemyGroupController or a class derived from it, for a mode that groups the
// enemies' slots its own way; none means EnemyPanels() with a SkillEnemyGroupController.
ui::Node BattleHud(BattleManager& battle, int allySlotCount = 3, std::vector<ui::Node> modeParts = {},
                   ui::Node enemyPanels = {});
// The enemies' five plates, to which a mode adds their skill group.
ui::Node EnemyPanels();

}  // namespace Lumo
