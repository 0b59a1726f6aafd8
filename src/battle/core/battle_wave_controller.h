// Moves a battle from one wave to the next: the cut-in, the new enemies and background, the party's effects again, the
// units' entrance, and then back to the mode, which starts the fight.
#pragma once

#include <string>

#include "battle/data/unit_data.h"
#include "battle/data/unit_list.h"
#include "engine/scene/component.h"

namespace Lumo {

class Animator;
class BattleManager;
class SkillEnemyGroupController;
class UnitManager;

// Each owner's passive skills (its support cards' too) choose their targets among the two sides, and take effect.
void ApplyPassiveSkills(const UnitList& owners, const UnitList& ownSide, const UnitList& otherSide);

class BattleWaveController : public Component {
 public:
  virtual int MaxWaveCount() const = 0;
  virtual bool IsLastWave() const { return currentWaveCount >= MaxWaveCount(); }
  // Does nothing after the last wave.
  void ProceedNextWave();
  virtual void WaveCutinAnimePlay();
  virtual void FinalWaveCutinAnimePlay();
  void waveInAnimationFinished() { isWaveInAnimeEnd = true; }

  Ref<Animator> WaveCutinAnim;       // with the states "normal_in" and "normal_out"
  Ref<Animator> FinalWaveCutinAnim;  // with "final_in" and "final_out"
  Ref<SkillEnemyGroupController> skillEnemyGroupController;

  int currentWaveCount = 0;     // from 1
  bool isNotDisappear = false;  // an enemy of this wave stays on the field when beaten

 protected:
  // Each of these finds the wave's data and passes it to the routine or function of the same name below.
  virtual void proceedNextWave() = 0;
  virtual void enemySetting(int waveIndex) = 0;
  virtual void affectPassiveSkill() = 0;
  virtual void battleRestart() = 0;
  virtual void UpdateWaveCounter() = 0;

  virtual Routine proceedNextWave(Ref<BattleManager> battleManager, std::string backgroundImageName, int setTurnCount);
  virtual Routine enemySetting(Ref<BattleManager> battleManager, SharedList<EnemyUnitData> enemyUnits);
  void affectPassiveSkill(const UnitList& allyAndFriendList);
  // After a continue the units make no entrance.
  void battleRestart(Callback<> restartAction, bool isGround, bool isAfterContinue);

  virtual Routine checkNextWaveSetting(Ref<BattleManager> battleManager);
  virtual Routine appearUnits(UnitList units, Callback<> afterAction);
  void waveSwitchDirecting();
  void waveCutinAnimeOut() { PlayOut(WaveCutinAnim, "normal_out"); }
  void finalWaveCutinAnimeOut() { PlayOut(FinalWaveCutinAnim, "final_out"); }
  // A purpose names the animation as a pause on purpose, for the rows that time the waits.
  Routine animationEndAction(Ref<Animator> animator, Callback<> action, const char* purpose = nullptr);

  Ref<UnitManager> allyUnitManager;
  Ref<UnitManager> enemyUnitManager;
  bool isWaveInAnimeEnd = false;
  bool isPlayersLeaveEnd = false;
  bool isEnemyReady = false;

 private:
  void PlayIn(const Ref<Animator>& cutin, const char* state);
  void PlayOut(const Ref<Animator>& cutin, const char* state);
};

}  // namespace Lumo
