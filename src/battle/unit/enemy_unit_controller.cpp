#include "battle/unit/enemy_unit_controller.h"

#include "battle/data/game_speed_container.h"

namespace Lumo {

void EnemyUnitController::SetUnitData(const Shared<UnitData>& record, BattleManager* battle) {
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
    LivingDead();
  } else {
    Dead(true);
    ShakeFigure(BattleSeconds(1));
  }
}

void EnemyUnitController::Dead(bool doSpeak) {
  if (!StartLingering()) {
    PlayLooped("DamageLoop");
    if (doSpeak) voicePlayer->PlayKnockoutVoice();
    if (!StartDisappearing()) SetActive(false);
  }
  dead(false);
}

void EnemyUnitController::InstantDead() {
  SetActive(false);
  dead(false);
}

}  // namespace Lumo
