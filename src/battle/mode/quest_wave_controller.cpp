/*
 * Takes a quest's party from wave to wave and supplies the quest's part of the steps that
 * BattleWaveController runs. Init picks the starting wave from the save and makes the first step;
 * the battle manager asks for the later ones. For a change the party may run off, then the enemies
 * are set and the battle restarts, with a save when the wave is new. currentWaveCount counts from
 * 1 while questWaves is indexed from 0. Whether a wave is the resumed one decides its march, its
 * turn count and which enemies stand in it.
 */
#include "battle/mode/quest_wave_controller.h"

#include "base/format.h"
#include "base/seq.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/core/wave_number.h"
#include "battle/data/game_speed_container.h"
#include "battle/hud/special_attack_director.h"
#include "battle/mode/quest_battle_common.h"
#include "battle/mode/quest_battle_manager_base.h"
#include "battle/presentation/battle_effect_manager.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/unit/unit_manager.h"
#include "engine/animation/tween.h"

namespace Lumo {

void MarchingWaveController::SetUp(const Ref<BattleManager>& manager, const QuestPartData& part) {
  battle = manager;
  allyUnitManager = manager->AllyUnitManager;
  enemyUnitManager = manager->EnemyUnitManager;
  skillEnemyGroupController = manager->skillManager->skillEnemyGroupController;
  questWaves = part.questWaves;
}

Routine MarchingWaveController::ChangeWave(bool doesPartyLeave, int turnCount) {
  if (doesPartyLeave) {
    playersLeaveAnimeOn();
    co_await Until([this] { return isPlayersLeaveEnd; });
  }
  co_await proceedNextWave(battle, CurrentWave().backgroundImageName, turnCount);
}

// The units are put back where they stood once the cut-in hides them.
void MarchingWaveController::playersLeaveAnimeOn() {
  constexpr Vec3 kDash = {1500, 0, 0};
  const float start = BattleSeconds(0.5f);
  const float arrival = start + BattleSeconds(1.3f);
  const float end = start + BattleSeconds(0.8f);
  // Cleared before the tween is built. ChangeWave waits on this flag, and the true left by an
  // earlier wave would let it pass at once.
  isPlayersLeaveEnd = false;
  // With BattleSeconds at factor 1, the run starts at 0.5 and arrives at 1.8, but the flag is set
  // at 1.3, so the wave change begins while the units are still running. They are put back at 1.9.
  const Tween leave = Tweens::Sequence(this);
  for (const UnitRef& unit : allyUnitManager->GetUnitList(false)) {
    const Vec3 home = unit->Position();
    leave.InsertCallback(start, Guard([this, unit] { Dash(unit); }))
        .Insert(start, Tweens::Move(unit->Object(), home + kDash, arrival - start).SetEase(Ease::InQuad))
        .InsertCallback(arrival + BattleSeconds(0.1f),
                        unit->Guard([unit, home] { unit->Object()->SetWorldPosition(home); }));
  }
  leave.InsertCallback(end, Guard([this] { isPlayersLeaveEnd = true; }))
      .InsertCallback(end + BattleSeconds(0.5f),
                      Guard([this] { SpecialAttackDirector::Of(*battle->skillManager)->WaveClearBgEffect(false); }));
}

void MarchingWaveController::Dash(const UnitRef& unit) const {
  // The callback fires after a delay, and the unit may be gone by then.
  if (!unit) return;
  unit->PlayDashMotion();
  unit->ShadowDispCtr(false);
  KickUpDust(unit->Position());
}

void MarchingWaveController::affectPassiveSkill() {
  BattleWaveController::affectPassiveSkill(allyUnitManager->GetUnitList(true));
}

void MarchingWaveController::WaveCutinAnimePlay() {
  waveCurrentNumber->SetNum(currentWaveCount);
  waveMaxNumber->SetNum(MaxWaveCount());
  PlayBattleSe("se_wave");
  BattleWaveController::WaveCutinAnimePlay();
  HideLoadingScreenSoon();
}

void MarchingWaveController::FinalWaveCutinAnimePlay() {
  PlayBattleSe("se_finalwave");
  BattleWaveController::FinalWaveCutinAnimePlay();
  HideLoadingScreenSoon();
}

void MarchingWaveController::HideLoadingScreenSoon() const {
  if (const Ref<SceneObject> cover = battle->LoadingScreen)
    Tweens::DelayedCall(0.5f, cover->Guard([cover] { cover->SetActive(false); }), true);
}

void QuestWaveControllerBase::Init(const Ref<QuestBattleManagerBase>& questBattleManager) {
  quest = questBattleManager;
  SetUp(quest, *quest->BattleData->questPart);
  // One less than the saved wave, since ProceedNextWave steps up to it. In a quest of 5 waves a
  // saved 3 gives 2, a saved 0 gives 0 and a saved 9 gives 4. The quest needs at least one wave,
  // as std::clamp is undefined when its upper bound is below the lower.
  currentWaveCount = std::clamp(quest->BattleSaveData->waveCount - 1, 0, MaxWaveCount() - 1);
  ProceedNextWave();
}

bool QuestWaveControllerBase::IsResumedWave() const {
  return quest->IsResumed() && currentWaveCount == quest->BattleSaveData->waveCount;
}

void QuestWaveControllerBase::proceedNextWave() {
  const bool isResumed = IsResumedWave();
  // The party runs off only between waves: there is nothing to leave before wave 1, and a resumed
  // wave starts in place with its saved turn count.
  StartRoutine(ChangeWave(currentWaveCount > 1 && !isResumed, isResumed ? quest->BattleSaveData->turnCount : 0));
}

void QuestWaveControllerBase::enemySetting(int waveIndex) {
  const QuestBattleSaveData& save = *quest->BattleSaveData;
  // An empty enemy list in the save means the wave had not been fought yet, so everyone appears.
  // Otherwise a saved list of positions 1 and 3 leaves out the enemy at 2.
  const bool areAllThere = !IsResumedWave() || save.enemyUnits.empty();
  const auto enemies = seq::Where(questWaves.at(waveIndex)->enemyUnits, [&](const auto& enemy) {
    return areAllThere || seq::Contains(save.aliveEnemyPositionList, enemy->position);
  });
  StartRoutine(BattleWaveController::enemySetting(battle, enemies));
}

void QuestWaveControllerBase::battleRestart() {
  const QuestBattleSaveData& save = *quest->BattleSaveData;
  // Saves only when the battle has moved past the saved wave. A resumed wave has an equal number,
  // so its saved turn and enemies are not overwritten by a fresh start.
  if (!quest->isRunningInEditor && !quest->isTutorial && save.waveCount < currentWaveCount)
    quest->SaveBattleData(false);
  BattleWaveController::battleRestart(Method(quest, &QuestBattleManagerBase::BattleRestart), CurrentWave().isGround,
                                      IsResumedWave() && save.isAfterContinue);
}

void QuestWaveControllerBase::UpdateWaveCounter() { waveCounterText->SetText(ToText(currentWaveCount)); }

void QuestWaveControllerBase::KickUpDust(Vec3 position) const {
  BattleEffectManager::Instance()->EffectAppear("eff_Act_Common01_Dash_01", position, 0, 2);
  PlayBattleSe("se_battle_dash");
}

const ui::Node& QuestWaveControllerBase::GetTreasureObjectPrefab(QuestDropRewardData::BoxType boxType) const {
  using Box = QuestDropRewardData::BoxType;
  return boxType == Box::Rainbow ? TreasureRainbow : boxType == Box::Gold ? TreasureGold : TreasureSilver;
}

}  // namespace Lumo
