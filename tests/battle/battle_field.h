// A battle without a mode or a HUD: the real field, rules and figures, in which nobody uses skills by themselves.
#pragma once

#include <gtest/gtest.h>

#include "battle/core/battle_manager.h"
#include "battle/effect/skill_effect_driver.h"
#include "battle/unit/unit_manager.h"
#include "tests/support/frames.h"
#include "tests/support/local_data.h"

namespace Lumo {

class AssetBundle;

class BareBattle : public BattleManager {
 public:
  ui::Node Layout();
  SkillEffectData::TargetBattleType BattleType() const override {
    return SkillEffectData::TargetBattleType::NormalQuest;
  }
  void ReloadLeaderEffect() override {}
  void GameOver() override { ending = "lost"; }
  bool CanStepIn(const UnitList&) const override { return isSomeoneWaiting; }
  bool StepIn(const UnitList&) override { return std::exchange(isSomeoneWaiting, false); }
  void KeepOutcome(const BattleDecision& decision) override { kept.push_back(decision.result); }
  void AllyAllDead() override { ending = "lost"; }
  void EnemyAllDead() override { ending = "won"; }
  void NormalAttackEnd(const Shared<UnitList>& deadUnitList) override;

  std::string turns;  // the names of the units that have had one
  size_t turnLimit = 0;
  bool isSomeoneWaiting = false;   // steps in for the next to fall
  std::vector<BattleResult> kept;  // each outcome that the mode was told to keep
  std::string ending;              // what the mode was told

 private:
  void OnCreate() override { SetSpeed(); }
  void OnFirstFrame() override {}
  Routine Init() override { return {}; }
  void setAssetBundleNames() override {}
  void ConditionalSkillAction() override { PassedThroughSkillAction(); }
  void NormalSkillAction() override { PassedThroughSkillAction(); }
};

struct Fighter {
  std::string name = "?";
  int hp = 1000;
  int attack = 0;
  int defence = 0;
  int speed = 1;
  UnitAttribute attribute = UnitAttribute::None;
  int tribe = 1;
  std::string figure;  // a bundle; by default one that attacks from close up
};

struct Effect {
  std::string key;
  float value = 0;
  int turns = 0;
  int target = 1;
  int attribute = 0;
  int tribe = 0;

  Shared<SkillEffectData> Record() const;
};

class BattleField : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // In the side's next slot.
  UnitRef Ally(const Fighter& fighter = {});
  UnitRef Enemy(const Fighter& fighter = {});
  // A new battle at the same speed, whose outcome is undecided.
  void ClearField();

  static bool Give(const UnitRef& unit, const Effect& effect, StateSource source = StateSource::SpecialAttack,
                   const UnitRef& giver = nullptr);
  SpecialAttackResultData UseSkill(const UnitRef& user, const std::vector<Effect>& effects);
  static bool Hurt(const UnitRef& unit, int points) {
    return unit->Damage(DamageData::Plain(points, DamageData::SourceType::NormalAttack));
  }
  // Runs the action cycle for that many turns, or until the battle is decided.
  void Fight(size_t turnCount);
  // The errors logged since the last call; any left at the end fail the test.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  Ref<BareBattle> battle;

 private:
  UnitRef Place(UnitManager& side, const Shared<UnitData>& record, const Fighter& fighter,
                const std::string& defaultFigure);

  LocalData localData;
  std::map<std::string, Shared<AssetBundle>> bundles;
  std::vector<std::string> errors;
  Lifetime lifetime;
};

}  // namespace Lumo
