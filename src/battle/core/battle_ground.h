// What the parts of a battle scene share: the two sides and the managers that the layouts bind, the scene's state, and
// the options that the action cycle reads. The battle manager (battle_manager.h) holds it, reaches each of its fields
// by the field's own name, and hands it to its parts (effects, loading, outcome and cycle). What one part alone keeps
// lives in that part, and what no part reads lives in the manager.
#pragma once

#include <vector>

#include "battle/unit/general_unit_controller.h"

namespace Lumo {

class BattleDamageCalculator;
class BattleSkillManager;
class MusicSwitchManager;
class PausePanelController;
class UnitManager;
struct SkillUseSet;

struct BattleGround {
  enum class SceneState { Start, Move, Battle, Cutin, Result, Transition };
  // The layout of the field, by the size of the largest enemy.
  enum class ModeType { Normal, Large, ExtraLarge, UltraLarge };

  // The units of both sides, allies first.
  UnitList AllUnits(bool onlyAlive) const;

  // Bound by BattleField.
  Ref<SceneObject> Background;
  Ref<BattleDamageCalculator> damageCalculator;
  Ref<UnitManager> AllyUnitManager;
  Ref<UnitManager> EnemyUnitManager;

  // Bound by the mode's layout.
  Ref<BattleSkillManager> skillManager;
  Ref<MusicSwitchManager> musicSwitchManager;
  Ref<PausePanelController> pausePanelController;

  SceneState NowState = SceneState::Start;
  ModeType mode = ModeType::Normal;
  int waveTurn = 0;
  std::vector<int> deathHistoryUnitIdList;  // each of the player's units that has fallen, once

  Ref<UnitManager> LatestSkillActionSide;
  Shared<SkillUseSet> CurrentUseSet;  // the unit and skill that the AI has chosen
  UnitList conditionalSkillUnitList;  // the enemies whose conditions are examined this turn
  bool isAutoMode = false;
  bool isPaused = false;  // while the pause panel is open
};

}  // namespace Lumo
