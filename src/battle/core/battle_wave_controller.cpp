/*
 * Takes the battle from one wave to the next. The banner plays in first; once it has ended, the
 * turn is reset, and one routine sets up the enemies while another waits for them, the background
 * and the panels' images. That second routine then renews the passive effects, sends the banner
 * out and starts the units' entrance. The routines meet through isWaveInAnimeEnd and isEnemyReady,
 * so each flag must be lowered before the work that raises it starts.
 */
#include "battle/core/battle_wave_controller.h"

#include "base/seq.h"
#include "battle/action/appear_actions.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/core/battle_units.h"
#include "battle/data/game_speed_container.h"
#include "battle/data/unit_voice_set.h"
#include "battle/effect/passive_skill.h"
#include "battle/skill/player_skill_group_controller.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/state/state_families.h"
#include "battle/unit/effect_signals.h"
#include "battle/unit/unit_manager.h"
#include "engine/animation/animator.h"
#include "engine/routine/wait_marks.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {
// The sides are seen from the owners: when enemies own the skills, ownSide is the enemy side.
// Earlier effects are not removed here, so a caller that repeats this must clear them first, as
// affectPassiveSkill does.
void ApplyPassiveSkills(const UnitList& owners, const UnitList& ownSide, const UnitList& otherSide) {
  for (const UnitRef& owner : owners) {
    for (const auto& skill : AllPassiveSkills(*owner)) {
      skill->SelectTargets(ownSide, otherSide);
      skill->SkillEffectTriggering(false);
    }
  }
}

void BattleWaveController::ProceedNextWave() {
  if (currentWaveCount >= MaxWaveCount()) return;
  ++currentWaveCount;
  proceedNextWave();
}

Routine BattleWaveController::proceedNextWave(Ref<BattleManager> battleManager, std::string backgroundImageName,
                                              int setTurnCount) {
  // The count starts at 1 for the first wave, so wave 1 takes index 0.
  const int waveIndex = currentWaveCount - 1;
  MdwSoundMng::Instance()->RemoveAllQueSheetsAbout(&UnitVoiceSet::IsBattleVoiceSheet);
  waveSwitchDirecting();
  co_await Until([this] { return isWaveInAnimeEnd; });

  battleManager->WaveTurnReset(setTurnCount);
  UpdateWaveCounter();
  battleManager->LatestPlayerSkillEffects.clear();
  co_await NextFrame();

  // Lowered before enemySetting starts: left true from the last wave, it would let
  // checkNextWaveSetting go on before the new enemies stand.
  isEnemyReady = false;
  enemySetting(waveIndex);
  battleManager->ChangeBackground(backgroundImageName);
  StartRoutine(checkNextWaveSetting(battleManager));
}

Routine BattleWaveController::enemySetting(Ref<BattleManager> battleManager, SharedList<EnemyUnitData> enemyUnits) {
  co_await WaitMarks::Pause("the pause before a wave's enemies are set up", 1);
  const WaitMarks::Working working("the enemies");
  isNotDisappear = seq::Any(enemyUnits, [](const auto& enemy) { return enemy->isNotDisappear; });
  BattleUnits::Fill(*enemyUnitManager, AsUnitData(enemyUnits), *battleManager);
  co_await Until([this] { return enemyUnitManager->isReady; });
  for (const auto& enemy : enemyUnits) co_await battleManager->SkillPrefabSetup(enemy->ConditionalSkills());
  // The mode's start-up wakes with the enemy side too, and must have set up the skill manager before the slots are
  // filled.
  co_await NextFrame();
  skillEnemyGroupController->SetSlots();
  enemyUnitManager->AdjustSortingOrder();
  battleManager->ModeSettingByEnemySize();
  isEnemyReady = true;
}

Routine BattleWaveController::checkNextWaveSetting(Ref<BattleManager> battleManager) {
  co_await Until([&] { return isEnemyReady && isWaveInAnimeEnd && battleManager->loading.isBackgroundLoaded; });
  co_await Until([&] { return battleManager->skillManager->skillPanelContainerController->isImageLoaded; });

  const UnitList allies = allyUnitManager->GetUnitList(true);
  for (const UnitRef& ally : allies) battleManager->ReloadSpecialAbilityEffect(ally);
  battleManager->ReloadLeaderEffect();
  affectPassiveSkill();
  // What the last wave's skills did to the party ends with it.
  if (currentWaveCount > 1) {
    for (const UnitRef& ally : allies) ally->condition.RemoveState<NegativeUnitState>(StateSource::SpecialAttack);
  }
  battleManager->AllUnitRefresh(true);
  for (const UnitRef& unit : battleManager->AllUnits(false)) unit->SettleResumedHp();
  battleRestart();
}

// Both sides are cleared before any skill is applied, because a skill is offered both sides as
// targets: clearing the enemies after the allies' skills would wipe what those had just given
// them. A unit that is only in allyAndFriendList can receive the allies' effects, but it owns none
// here and is not offered to the enemies' skills.
void BattleWaveController::affectPassiveSkill(const UnitList& allyAndFriendList) {
  const UnitList allies = allyUnitManager->GetUnitList(true);
  const UnitList enemies = enemyUnitManager->GetUnitList(true);
  // Enemies hold such states here only when they were restored from a save, and must not get them twice.
  for (const UnitRef& unit : Joined(allyAndFriendList, enemies)) {
    unit->condition.RemoveState(StateSource::PassiveSkill);
    unit->condition.RemoveState(StateSource::SupportCard);
  }
  ApplyPassiveSkills(allies, allyAndFriendList, enemies);
  ApplyPassiveSkills(enemies, enemies, allies);
}

// The restart action runs on both paths: after the entrance in a normal start, and at once after a
// continue, where the appear actions are skipped.
void BattleWaveController::battleRestart(Callback<> restartAction, bool isGround, bool isAfterContinue) {
  if (IsLastWave()) {
    finalWaveCutinAnimeOut();
  } else {
    waveCutinAnimeOut();
  }
  allyUnitManager->SetAllUnitShadow(isGround);
  enemyUnitManager->SetAllUnitShadow(isGround);
  const UnitList units = Joined(allyUnitManager->GetUnitList(false), enemyUnitManager->GetUnitList(false));
  if (!isAfterContinue) {
    StartRoutine(appearUnits(units, std::move(restartAction)));
    return;
  }
  for (const UnitRef& unit : units) {
    if (unit->appearAction) unit->appearAction->Skip();
  }
  restartAction();
}

// Hides the state effects and puts each unit at its parent's origin for the entrance, then shows
// the effects again. The action comes last, so what it starts waits for the whole entrance. The
// list is taken by value because the routine outlives the call that started it.
Routine BattleWaveController::appearUnits(UnitList units, Callback<> afterAction) {
  for (const UnitRef& unit : units) {
    EffectSignals::OnStateEffectsShown.Dispatch(*unit, false);
    unit->Object()->SetLocalPosition({});
  }
  {
    const WaitMarks::OnPurpose entrance("the units' appear actions");
    co_await AppearTogether(units, false);
  }
  for (const UnitRef& unit : units) EffectSignals::OnStateEffectsShown.Dispatch(*unit, true);
  afterAction();
}

void BattleWaveController::waveSwitchDirecting() {
  // Lowered before the banner starts: with true left over from the last wave, proceedNextWave
  // would not wait for this one.
  isWaveInAnimeEnd = false;
  if (IsLastWave()) {
    FinalWaveCutinAnimePlay();
  } else {
    WaveCutinAnimePlay();
  }
}

void BattleWaveController::WaveCutinAnimePlay() { PlayIn(WaveCutinAnim, "normal_in"); }

void BattleWaveController::FinalWaveCutinAnimePlay() { PlayIn(FinalWaveCutinAnim, "final_in"); }

// PlayOut switches the banner off at its end, so it is switched on again here. The speed set here
// also serves the way out, as PlayOut sets none.
void BattleWaveController::PlayIn(const Ref<Animator>& cutin, const char* state) {
  cutin->SetActive(true);
  cutin->speed = GameSpeedContainer::Instance()->speedRatio;
  cutin->Play(state);
  StartRoutine(
      animationEndAction(cutin, Method(this, &BattleWaveController::waveInAnimationFinished), "the wave's banner"));
}

void BattleWaveController::PlayOut(const Ref<Animator>& cutin, const char* state) {
  cutin->Play(state);
  StartRoutine(animationEndAction(cutin, cutin->Guard([cutin] { cutin->SetActive(false); })));
}

Routine BattleWaveController::animationEndAction(Ref<Animator> animator, Callback<> action, const char* purpose) {
  std::optional<WaitMarks::OnPurpose> onPurpose;
  if (purpose) onPurpose.emplace(purpose);
  // A frame passes so that CurrentState can report the state just started; an earlier state that
  // has ended reads 1 or more and would end the wait at once.
  co_await NextFrame();
  co_await While([&] { return animator->CurrentState().normalizedTime < 1; });
  action();
}

}  // namespace Lumo
