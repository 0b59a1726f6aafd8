// The raid's enemy side, the boss and the followers it leads, and the raid's opening banner.
#include "battle/mode/raid_battle_manager.h"

#include "base/seq.h"
#include "battle/core/wait_for_animation.h"
#include "battle/data/game_speed_container.h"
#include "battle/hud/boss_status_panel_controller.h"
#include "battle/presentation/disappear_actions.h"
#include "engine/ui/ui_text.h"

namespace Lumo {

// The enemy side.

SharedList<UnitData> RaidEnemyUnitManager::BeforeFill(const SharedList<UnitData>& records, BattleManager& battle) {
  // The cast gives null when the battle is not a raid.
  raidBattleManager = dynamic_cast<RaidBattleManager*>(&battle);
  // Forgets the boss of an earlier filling; until SetStatusPanel meets a new one,
  // CanContinueBattle uses the base rule.
  bossUnit = nullptr;
  isReady = false;
  return records;
}

void RaidEnemyUnitManager::OnFilling(const SharedList<UnitData>&) { StartRoutine(LeadFollowers()); }

// The minions that run away on foot stay where they fell, and vanish with the boss.
Routine RaidEnemyUnitManager::LeadFollowers() {
  // BeforeFill cleared isReady, so this waits for the present filling; the boss and the slots are
  // read only after it.
  co_await Until([this] { return isReady; });
  if (!bossUnit) co_return;
  const Ref<DisappearAction> own = bossUnit->disappearAction;
  // The dissolve settings are copied before the boss's own action is destroyed, since they are
  // read from it. A boss with another kind of action, or none, passes on default settings.
  const auto dissolve = own.As<DissolveDisappearAction>();
  const DissolveEffectParameter parameter = dissolve ? dissolve->GetEffectParameter() : DissolveEffectParameter{};
  if (own) own->DestroyComponentNow();
  const auto special = bossUnit->Object()->AddComponent<SpecialDisappearAction>();
  for (const UnitRef& unit : GetSlotUnits()) {
    if (unit == bossUnit || !unit->disappearAction.As<HumanoidDisappearAction>()) continue;
    // Stops the minion from vanishing by itself; the boss's new action now holds it as a follower.
    unit->DoDisappear = false;
    special->followerUnitList.push_back(unit);
  }
  bossUnit->SetDisappearAction(special);
  special->SetEffectParameter(parameter);
}

void RaidEnemyUnitManager::SetStatusPanel(const UnitRef& unit, const Ref<StatusPanelController>& statusPanel) {
  const EnemyUnitData* enemy = unit->AsEnemyData();
  // The boss gets the scene's large panel in place of the one passed in, and this is where
  // bossUnit is set.
  if (!enemy || enemy->EType != EnemyUnitData::EnemyType::Boss) return UnitManager::SetStatusPanel(unit, statusPanel);
  bossUnit = unit;
  UnitManager::SetStatusPanel(unit, bossStatusPanel);
}

namespace {

bool IsBossPanel(const Ref<StatusPanelController>& panel) { return panel && panel.As<RaidBossStatusPanelController>(); }

}  // namespace

void RaidEnemyUnitManager::HideAll() {
  for (int index = 0; index < GetPositionCount(); ++index) {
    const UnitRef unit = SlotUnit(index);
    if (!unit) continue;
    unit->Object()->SetActive(false);
    if (unit->statusPanel && !IsBossPanel(unit->statusPanel)) unit->statusPanel->SetActive(false);
  }
}

void RaidEnemyUnitManager::ShowAll() {
  for (int index = 0; index < GetPositionCount(); ++index) {
    const UnitRef unit = SlotUnit(index);
    if (!unit) continue;
    unit->Object()->SetActive(true);
    // The object is activated before InstantDead plays the death on it. The panel of a beaten
    // minion is not switched on.
    if (!unit->isAlive) {
      unit->InstantDead();
    } else if (unit->statusPanel && !IsBossPanel(unit->statusPanel)) {
      unit->statusPanel->SetActive(true);
    }
  }
}

// The opening banner.

void RaidStartAnimController::PlayAnimation(const std::string& name) {
  startAnim->SetActive(true);
  startAnim->speed = GameSpeedContainer::Instance()->speedRatio;
  startAnim->Play(name);
}

RoutineHandle RaidStartAnimController::StartInAnim() {
  PlayAnimation("final_in");
  return StartRoutine(WaitEndAnimation(startAnim, nullptr));
}

RoutineHandle RaidStartAnimController::StartOutAnim() {
  PlayAnimation("final_out");
  return StartRoutine(WaitEndAnimation(startAnim, startAnim->Guard([this] { startAnim->SetActive(false); })));
}

Routine RaidStartAnimController::WaitEndAnimation(Ref<Animator> animator, Callback<> onAnimationEnd) {
  // The animator gets a frame to enter the state just played; the state before it may already
  // stand at 1 or more, which would end the wait at once.
  co_await NextFrame();
  co_await While([&] { return animator->CurrentState().normalizedTime < 1; });
  if (onAnimationEnd) onAnimationEnd();
}

}  // namespace Lumo
