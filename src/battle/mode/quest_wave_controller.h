// The waves of a quest: the party runs on, a numbered cut-in covers the change, and the battle is saved.
#pragma once

#include "battle/core/battle_wave_controller.h"
#include "battle/data/stage_data.h"
#include "engine/ui/node.h"

namespace Lumo {

class QuestBattleManagerBase;
class WaveNumber;

// What the waves of a quest and of the tutorial have in common.
class MarchingWaveController : public BattleWaveController {
 public:
  // The two cut-ins, on a canvas of their own.
  ui::Node Layout();

  int MaxWaveCount() const override { return static_cast<int>(questWaves.size()); }
  const QuestWaveData& CurrentWave() const { return *questWaves.at(currentWaveCount - 1); }
  QuestWaveData::WaveType CurrentWaveType() const { return CurrentWave().waveType; }
  bool IsEnemyReady() const { return isEnemyReady; }

  void WaveCutinAnimePlay() override;
  void FinalWaveCutinAnimePlay() override;

 protected:
  void SetUp(const Ref<BattleManager>& manager, const QuestPartData& part);
  Routine ChangeWave(bool doesPartyLeave, int turnCount);
  void affectPassiveSkill() override;
  // What shows and sounds where a unit starts to run.
  virtual void KickUpDust(Vec3 position) const = 0;

  Ref<BattleManager> battle;
  SharedList<QuestWaveData> questWaves;

 private:
  void playersLeaveAnimeOn();
  void Dash(const UnitRef& unit) const;
  void HideLoadingScreenSoon() const;

  Ref<WaveNumber> waveCurrentNumber;
  Ref<WaveNumber> waveMaxNumber;
};

class QuestWaveControllerBase : public MarchingWaveController {
 public:
  ui::Node Layout();
  // Starts the first wave, or the saved one.
  void Init(const Ref<QuestBattleManagerBase>& questBattleManager);
  // An unknown type gets the silver box.
  const ui::Node& GetTreasureObjectPrefab(QuestDropRewardData::BoxType boxType) const;

  Ref<UiText> waveCounterText;

 private:
  void proceedNextWave() override;
  void enemySetting(int waveIndex) override;
  void battleRestart() override;
  void UpdateWaveCounter() override;
  void KickUpDust(Vec3 position) const override;
  bool IsResumedWave() const;

  Ref<QuestBattleManagerBase> quest;
  ui::Node TreasureRainbow, TreasureGold, TreasureSilver;
};

class QuestWaveController : public QuestWaveControllerBase {};
class HexaQuestWaveController : public QuestWaveControllerBase {};

}  // namespace Lumo
