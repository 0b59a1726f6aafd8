/*
 * Builds the battle that the tests fight in and the shortcuts for acting in it. SetUp starts
 * collecting errors and creates a BareBattle; Ally and Enemy put units into its slots; Give and
 * UseSkill apply effects, and Fight runs the action cycle. BareBattle notes whose turn ended and
 * stops the cycle at a limit that Fight sets. TearDown destroys the battle and fails the test if
 * errors are left that it has not taken.
 */
#include "tests/battle/battle_field.h"

#include "app/application.h"
#include "base/seq.h"
#include "battle/core/attack_unit_turn_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/effect/battle_damage_calculator.h"
#include "battle/effect/passive_skill.h"
#include "battle/mode/battle_field_layout.h"
#include "battle/skill/special_attack.h"
#include "battle/state/unit_state_factory.h"
#include "kits/media/asset_bundle.h"

namespace Lumo {

// Allies get three slots and enemies five, which bounds how many units a test can place. The skill
// components sit on a hidden node; UseSkill needs the ConditionalSkill reference bound here.
ui::Node BareBattle::Layout() {
  using namespace ui;
  return Stack(
      {BattleField(*this, BattleSide(View<UnitManager>(), false, 3), BattleSide(View<UnitManager>(), true, 5)),
       Stack().With<BattleSkillManager>().As(skillManager).With<SpecialAttack>().As(ConditionalSkill).Hidden()});
}

// The limit is compared with the length of the joined names, so it counts turns as long as each
// name has one character, like the default "?". The state changes first, so the base handler
// already finds Move.
void BareBattle::NormalAttackEnd(const Shared<UnitList>& deadUnitList) {
  turns += AttackUnitTurnManager::Instance()->GetCurrentAttackUnit()->unitData->name;
  if (turns.size() >= turnLimit) NowState = SceneState::Move;
  BattleManager::NormalAttackEnd(deadUnitList);
}

Shared<SkillEffectData> Effect::Record() const {
  const auto record = SkillEffectData::CreateFromParameter(key, value, turns, 100);
  record->target = target;
  record->targetAttribute = static_cast<UnitAttribute>(attribute);
  record->targetTribe = tribe;
  return record;
}

void BattleField::SetUp() {
  // Registered before the battle exists, so errors from its creation count too. The guard ties the
  // callback to this fixture's lifetime member.
  Host::Logged().Add(lifetime.Guard([this](const LogEntry& entry) {
    if (entry.level >= LogLevel::Error) errors.push_back(entry.message);
  }));
  battle = Instantiate<BareBattle>(ui::View<BareBattle>());
  RunFrames();
}

void BattleField::TearDown() {
  battle->Object()->DestroyNow();
  RunSeconds(2);  // whatever was still on its way must cope
  // Checked last, so that errors raised during the destruction and the two seconds after it also
  // fail the test.
  EXPECT_EQ(errors, std::vector<std::string>());
}

UnitRef BattleField::Ally(const Fighter& fighter) {
  return Place(*battle->AllyUnitManager, MakeShared<AllyUnitData>(), fighter, "sdc_0001_001_01");
}

UnitRef BattleField::Enemy(const Fighter& fighter) {
  return Place(*battle->EnemyUnitManager, MakeShared<EnemyUnitData>(), fighter, "enm_slime");
}

UnitRef BattleField::Place(UnitManager& side, const Shared<UnitData>& record, const Fighter& fighter,
                           const std::string& defaultFigure) {
  // Positions start at 1 and slots at 0: the first ally gets position 1 and goes under
  // ParentObjects[0]. Ids repeat across the sides, so an ally and an enemy can both be 1.
  record->id = record->position = side.GetUnitCount() + 1;
  record->name = fighter.name;
  record->hp = fighter.hp;
  record->attack = fighter.attack;
  record->defence = fighter.defence;
  record->speed = fighter.speed;
  record->attribute = fighter.attribute;
  record->tribe = fighter.tribe;

  const std::string figure = fighter.figure.empty() ? defaultFigure : fighter.figure;
  // Each figure's bundle is loaded once and kept by the fixture, so it outlives the battles that
  // ClearField replaces.
  if (!bundles.contains(figure))
    bundles[figure] = AssetBundle::LoadFromFile(DefaultContentFolder() / "served/Android/Asset/Bundle" / figure);
  const UnitRef unit = Instantiate<GeneralUnitController>(bundles[figure]->LoadTemplate(figure),
                                                          side.ParentObjects.at(record->position - 1));
  unit->SetUnitData(record, Ref<BattleManager>(battle.Get()));
  ArmPassiveSkills(*unit, battle.Get(), battle->IsLimitedPassiveSkill());
  unit->SetGameSpeed(battle->gameSpeed);
  unit->DoDisappear = side.DoDisappear;
  RunFrames();
  return unit;
}

// Units placed earlier go with the old battle, so callers must place new ones. The rank is read
// before the destruction, and SetSpeed has to run again because OnCreate ran it before the rank
// was restored.
void BattleField::ClearField() {
  const int speed = battle->SpeedUpRank;
  battle->Object()->DestroyNow();
  battle = Instantiate<BareBattle>(ui::View<BareBattle>());
  battle->SpeedUpRank = speed;
  battle->SetSpeed();
  RunFrames();
}

// Adds the state directly, without a skill's choice of targets. The result tells whether the
// condition accepted it, which a state such as an immunity can prevent; the refresh runs either
// way.
bool BattleField::Give(const UnitRef& unit, const Effect& effect, StateSource source, const UnitRef& giver) {
  const bool isAdded = unit->condition.AddUnitState(UnitStateFactory::Create(source, effect.Record(), giver));
  unit->condition.Refresh();
  return isAdded;
}

SpecialAttackResultData BattleField::UseSkill(const UnitRef& user, const std::vector<Effect>& effects) {
  SkillEffectDriver driver(user, seq::Select(effects, [](const Effect& effect) { return effect.Record(); }),
                           StateSource::SpecialAttack, battle.Get());
  const UnitList allies = battle->AllyUnitManager->GetSlotUnits();
  const UnitList enemies = battle->EnemyUnitManager->GetSlotUnits();
  // The user's own side comes first and the opposing side second, so the same effect target works
  // for allies and enemies.
  driver.SelectTargets(user->IsPlayer() ? allies : enemies, user->IsPlayer() ? enemies : allies);
  const SpecialAttackResultData result =
      driver.Triggering(*user, battle->ConditionalSkill->Firing(*battle->damageCalculator));
  battle->AllUnitRefresh(true);
  return result;
}

void BattleField::Fight(size_t turnCount) {
  // The order of attack is set up only while no turn has been recorded; later calls carry on from
  // where the last one stopped.
  if (battle->turns.empty()) AttackUnitTurnManager::Instance()->Init(battle->AllUnits(true), {});
  // The limit is a running total: after three turns, Fight(2) sets it to 5.
  battle->turnLimit = battle->turns.size() + turnCount;
  battle->NowState = BattleManager::SceneState::Battle;
  battle->GotoNextAttack(false);
  // A decided battle ends the wait early. A failed ASSERT leaves this method but not the test that
  // called it.
  ASSERT_TRUE(RunUntil([&] { return battle->turns.size() >= battle->turnLimit || !battle->ending.empty(); }, 300));
}

}  // namespace Lumo
