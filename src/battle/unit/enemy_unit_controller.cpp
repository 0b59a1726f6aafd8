/*
 * Gives enemies their own size, flinch and deaths. The shared Damage calls damageAction, which
 * lets a living unit flinch and otherwise starts its death.
 */
#include "battle/unit/enemy_unit_controller.h"

#include "battle/data/game_speed_container.h"
#include "battle/unit/unit_lines.h"

namespace Lumo {

void EnemyUnitController::SetUnitData(const Shared<UnitData>& record, const Ref<BattleManager>& battle) {
  GeneralUnitController::SetUnitData(record, battle);
  if (const EnemyUnitData* enemy = AsEnemyData()) size = enemy->size;
}

void EnemyUnitController::damageAction() {
  const bool isAttacking = CurrentMotion().starts_with("Attack");
  if (isAlive) {
    if (!isAttacking) PlayOnce("Damage", Method(this, &EnemyUnitController::Idle));
  } else if (isCancelDeadAction) {
    return;
  } else if (isAttacking) {
    // The attack motion plays on; Dead would replace it, and its completion would never be raised.
    LivingDead();
  } else {
    Dead(true);
    ShakeFigure(BattleSeconds(1));
  }
}

void EnemyUnitController::Dead(bool doSpeak) {
  if (!StartLingering()) {
    PlayLooped("DamageLoop");
    if (doSpeak) UnitLines::OnCry.Dispatch(*this);
    if (!StartDisappearing()) SetActive(false);
  }
  // Lingering enemies come here too, so OnDeadUnit is raised for them as well.
  dead(false);
}

void EnemyUnitController::InstantDead() {
  SetActive(false);
  dead(false);
}

}  // namespace Lumo
