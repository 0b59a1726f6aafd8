/*
 * Gives states such as poison, guts, stuns and buffs to units on a battle field, lets hits,
 * skills, turns or a save act on them, and reads back HP, the list of states and the looping
 * effects. A state is made from its effect key and carries the source it came from, which decides
 * whether it merges with, adds to or is refused beside those already there. Units start with 1000
 * HP unless a test says otherwise, and the expected numbers build on that.
 */
#include "battle/state/unit_states.h"

#include "app/application.h"
#include "base/json.h"
#include "base/seq.h"
#include "battle/action/appear_actions.h"
#include "battle/data/battle_save_data.h"
#include "battle/effect/skill_effect_factory.h"
#include "battle/presentation/unit_condition_effect_controller.h"
#include "battle/state/unit_state_factory.h"
#include "kits/media/asset_bundle.h"
#include "tests/battle/battle_field.h"

namespace Lumo {
namespace {

using enum StateSource;
using UnitStates = BattleField;

std::vector<std::string> KeysOn(const UnitRef& unit) {
  // The list's own order is kept, so comparing the keys also checks the order in which the states
  // stand.
  return seq::Select(unit->condition.stateList, [](const auto& state) { return std::string(state->Class().key); });
}

// The rows of the unit-state table: each declares a class of its own.
constexpr size_t kTableRows = 0
#define OWN_STATE(Name) +1
#define STATE(Name, Parent, key, traits) +1
#include "battle/state/state_table.def"
#undef STATE
#undef OWN_STATE
    ;

int LoopingEffectsOn(const UnitRef& unit) {
  // Frames run first, so that effects begun or ended by the last change are in the scene or out of
  // it before the children are counted.
  RunFrames();
  return unit->ConditionEffHeadTarget->ChildCount() + unit->ConditionEffFaceTarget->ChildCount() +
         unit->ConditionEffBodyTarget->ChildCount();
}

TEST_F(UnitStates, EveryKeyMakesItsOwnClassWithItsIconAndEffect) {
  const auto icons = AssetBundle::LoadFromFile(DefaultContentFolder() / "served/Android/Asset/Bundle/stateicon");
  const UnitRef unit = Ally();
  const auto effects = unit->GetComponent<UnitConditionEffectController>();
  std::set<std::string> classes;
  for (const std::string& key : UnitStateFactory::GetEffectTypeList()) {
    // The checks look at a clone, so they cover copying as well as making. The name ties the
    // copy's real type to what Class() says, and the key ties it to the key it was made from.
    const auto state = UnitStateFactory::Create(SpecialAttack, Effect{key}.Record())->Clone();
    const UnitState& copy = *state;
    EXPECT_EQ(TypeName(typeid(copy)), state->Class().name);
    EXPECT_EQ(state->Class().key, key);
    // An empty name means that the state has no icon; a name that is given must load from the
    // bundle. The effect names below follow the same rule.
    EXPECT_TRUE(state->IconPrefabName().empty() || icons->LoadTemplate(state->IconPrefabName())) << key;
    for (const std::string& name : {state->EffectPrefabName(), state->EffectPrefabNameBigSize()}) {
      EXPECT_TRUE(name.empty() || effects->UnitStateEffectCreate(name, EffectPosition::Head)) << name;
    }
    classes.emplace(state->Class().name);
  }
  // The set holds a class once, so the count would fall short if two rows led to one class or the
  // factory left a row out.
  EXPECT_EQ(classes.size(), kTableRows);
  // No skill effect shares a class with a unit state or with another effect.
  const std::vector<std::string> effectKeys = SkillEffectFactory::GetEffectTypeList();
  for (const std::string& key : effectKeys) {
    classes.emplace(SkillEffectFactory::Create(Effect{key}.Record(), unit, SpecialAttack)->Class().name);
  }
  EXPECT_EQ(classes.size(), kTableRows + effectKeys.size());
}

TEST_F(UnitStates, AnUnknownKeyIsSkipped) {
  const UnitRef enemy = Enemy();
  // The lower-case key matches no state. It is passed over without stopping the skill, whose
  // second effect still lands.
  UseSkill(Ally(), {{"poison"}, {"BURN"}});
  EXPECT_EQ(KeysOn(enemy), std::vector<std::string>{"BURN"});
}

TEST_F(UnitStates, PoisonsAndBurnsAddUpUntilTheyAreCured) {
  const UnitRef ally = Ally({.speed = 200});
  Enemy();
  Give(ally, {"POISON", 0, 3});
  Give(ally, {"POISON", 0, 3}, PassiveSkill);
  Give(ally, {"BURN", 0, 3});
  Give(ally, {"DWN_ATK_RATIO", 10, 3});
  // The attack debuff shows no effect, as the count of 0 after the cure proves, so these are the
  // burn's and two poisons': poison from another source stands beside the first.
  EXPECT_EQ(LoopingEffectsOn(ally), 3);
  Fight(1);
  EXPECT_EQ(ally->Hp(), 300);
  // The cure takes away the poisons and the burn but leaves the attack debuff.
  UseSkill(ally, {{"CURE_ALL_STATE"}});
  EXPECT_EQ(KeysOn(ally), std::vector<std::string>{"DWN_ATK_RATIO"});
  EXPECT_EQ(LoopingEffectsOn(ally), 0);
}

TEST_F(UnitStates, BuffsOfOneSourceMergeAndOfTwoAdd) {
  const struct {
    StateSource first, second;
    // The buffs are 10 and then 20. Within one source the total is 20, not the sum, while two
    // sources give 30. Leader skills are the exception and add up among themselves.
    float total;
  } cases[] = {{SpecialAttack, SpecialAttack, 20},
               {PassiveSkill, PassiveSkill, 20},
               {SpecialAttack, PassiveSkill, 30},
               {LeaderSkill, LeaderSkill, 30}};
  for (const auto& [first, second, total] : cases) {
    ClearField();
    const UnitRef ally = Ally();
    Give(ally, {"UP_ATK_RATIO", 10, 2}, first);
    Give(ally, {"UP_ATK_RATIO", 20, 2}, second);
    EXPECT_EQ(ally->condition.GetEffectParameter(ConditionParameter::BaseAttack, ConditionValue::Ratio), total);
  }
}

TEST_F(UnitStates, HpUpHealsOnceAndAResumeDoesNotHealAgain) {
  const UnitRef ally = Ally();
  Hurt(ally, 400);
  // The maximum grows by 200 to 1200 and the HP grow with it, from 600 to 800. When the buff ends,
  // the maximum falls back to 1000 but the 800 stay.
  Give(ally, {"UP_HP_RATIO", 20, 1});
  EXPECT_EQ(std::pair(ally->Hp(), ally->MaxHp()), std::pair(800, 1200));
  ally->condition.PassingTurn(1);
  EXPECT_EQ(std::pair(ally->Hp(), ally->MaxHp()), std::pair(800, 1000));

  // With 700, a second heal would show as 900. 1150 lies above the plain maximum of 1000 and fits
  // only once the leader skill has raised it to 1200, so the early look at the HP must not cut it
  // down. SettleResumedHp therefore comes after the skill.
  for (const int savedHp : {700, 1150}) {
    const UnitRef resumed = Ally();
    resumed->RestoreFromSaveData(QuestBattleSaveAllyUnitData{.hp = savedHp, .isAlive = true}, *battle->AllyUnitManager,
                                 *battle->EnemyUnitManager);
    resumed->Hp();  // a panel looks before the leader skill is back
    Give(resumed, {"UP_HP_RATIO", 20}, LeaderSkill);
    resumed->SettleResumedHp();
    EXPECT_EQ(resumed->Hp(), savedHp);
  }
}

TEST_F(UnitStates, GutsGoesBeforeAutoRevival) {
  Ally();
  const UnitRef enemy = Enemy({.hp = 1350});
  Give(enemy, {"GUTS", 1});
  Give(enemy, {"AUTO_REVIVAL", 30});
  // Guts takes the first deadly hit and is used up, and the unit lives. The second hit kills it,
  // for auto revival does not act within the hit but in TreatmentAfterDeath, which also takes the
  // unit off the list of the dead.
  EXPECT_TRUE(Hurt(enemy, 5000));
  EXPECT_EQ(KeysOn(enemy), std::vector<std::string>{"AUTO_REVIVAL"});
  EXPECT_FALSE(Hurt(enemy, 5000));
  const auto dead = MakeShared<UnitList>(1, enemy);
  EXPECT_FALSE(battle->cycle.TreatmentAfterDeath(dead));
  EXPECT_TRUE(dead->empty());
  EXPECT_EQ(enemy->Hp(), 405);  // not the 406 of a float product
  EXPECT_TRUE(KeysOn(enemy).empty());
}

TEST_F(UnitStates, ResistancesImmunitiesAndBlockersRefuse) {
  const UnitRef enemy = Enemy();
  // Of the two EXCEPT entries the one listed first has its way here: sleep gets in, while burn is
  // refused although the second names it. The last entry, spelt DOWN where effect keys have DWN,
  // refuses the physical attack debuff but not the general one.
  enemy->condition.skillInvalidSetting.targetTypeList = {"POISON", "EXCEPT_SLEEP", "EXCEPT_BURN", "DOWN_ATK_PHYSICAL"};
  EXPECT_FALSE(Give(enemy, {"POISON"}));
  EXPECT_FALSE(Give(enemy, {"BURN"}));
  EXPECT_TRUE(Give(enemy, {"SLEEP_HEAVY"}));
  EXPECT_FALSE(Give(enemy, {"DWN_ATK_PHYSICAL_FIXED"}));
  EXPECT_TRUE(Give(enemy, {"DWN_ATK_FIXED"}));

  const UnitRef ally = Ally();
  // The blocker refuses an immunity from a skill but not one from MusicEffect, and once that is
  // in, it refuses sleep.
  Give(ally, {"CANCEL_INVALID_ALL_STATE"});
  EXPECT_FALSE(Give(ally, {"INVALID_ALL_STATE"}));
  EXPECT_TRUE(Give(ally, {"INVALID_ALL_STATE"}, MusicEffect));
  EXPECT_FALSE(Give(ally, {"SLEEP_LIGHT"}));
}

TEST_F(UnitStates, AStunSkipsItsTurnsAndASentenceKillsOnItsLast) {
  const UnitRef ally = Ally({.attack = 100, .speed = 200});
  const UnitRef enemy = Enemy();
  Give(ally, {"STUN", 0, 2});
  Give(ally, {"SUDDEN_DEATH", 0, 4});
  // The stun costs the ally its first two turns, so the enemy is unhurt until the third, when it
  // loses 120. The fourth is the sentence's last turn, and the death of the only ally loses the
  // battle.
  Fight(2);
  EXPECT_EQ(enemy->Hp(), 1000);
  Fight(1);
  EXPECT_EQ(enemy->Hp(), 880);
  Fight(1);
  EXPECT_EQ(battle->ending, "lost");
}

TEST_F(UnitStates, TheEffectsOfOneSkillShareTheirTargets) {
  // If the two effects drew their targets apart, the damaged unit would still be among three
  // poisoned out of five in 60 % of rounds. Ten rounds in a row would then pass with a chance of
  // about 0.6 %.
  for (int round = 0; round < 10; ++round) {
    ClearField();
    const UnitList enemies = {Enemy(), Enemy(), Enemy(), Enemy(), Enemy()};
    UseSkill(Ally({.attack = 100}), {{"DMG_PHYSICAL", 100}, {"POISON", 0, 2, 3}});
    const UnitList poisoned =
        UnitsWhere(enemies, [](const UnitRef& unit) { return unit->condition.HasUnitState<PoisonUnitState>(); });
    EXPECT_EQ(poisoned.size(), 3u);
    EXPECT_EQ(seq::Count(poisoned, [](const UnitRef& unit) { return unit->Hp() < 1000; }), 1);
  }
}

TEST_F(UnitStates, HealingRevivalAndSummonsFindTheRightUnits) {
  const UnitList enemies = {Enemy(), Enemy({.hp = 100}), Enemy({.hp = 999}), Enemy()};
  Hurt(enemies[0], 500);
  // The second enemy has the fewest HP, 100, but is not hurt, so the healing must go to the one
  // that has lost some: 500 + 300 = 800.
  UseSkill(enemies[0], {{"RECOVERY", 30}});
  EXPECT_EQ(enemies[0]->Hp(), 800);

  Hurt(enemies[2], 5000);
  RunSeconds(1);  // it has begun to dissolve
  EXPECT_EQ(UseSkill(enemies[0], {{"REVIVAL_RATIO", 50}}).revivalUnits, UnitList{enemies[2]});
  // Half of 999 is 499.5, which is rounded up.
  EXPECT_EQ(enemies[2]->Hp(), 500);

  Hurt(enemies[3], 5000);
  RunSeconds(3);
  EXPECT_FALSE(enemies[3]->Object()->IsActiveSelf());
  // The summon brings back the very unit that had left the scene, so the full list below equals
  // the first one, order included.
  EXPECT_EQ(UseSkill(enemies[0], {{"SUMMON_ONE", 4}}).summonUnits, UnitList{enemies[3]});
  RunSeconds(3);
  EXPECT_EQ(battle->EnemyUnitManager->GetUnitList(true), enemies);
  EXPECT_FALSE(IsDuringAppearAction(*battle->EnemyUnitManager));
}

TEST_F(UnitStates, ComeBackFromASaveWithTheirTurnsAndGivers) {
  const UnitRef ally = Ally();
  const UnitRef gone = Enemy();
  const UnitRef giver = Enemy();
  Give(ally, {"POISON", 0, 3}, SpecialAttack, giver);
  Give(ally, {"UP_DEF_RATIO", 10}, LeaderSkill);
  Give(ally, {"GUTS", 1}, PassiveSkill, ally);
  Give(ally, {"BURN", 0, 5}, SpecialAttack, gone);
  ally->condition.PassingTurn(1);
  // The burn's giver is gone before the save is written, so the state comes back with its turns
  // but with no giver.
  gone->Object()->DestroyNow();
  const auto saved = Json::Read<QuestBattleSaveAllyUnitData>(
      Json::Write(*ally->AllySaveData(*battle->AllyUnitManager, *battle->EnemyUnitManager)));

  const UnitRef restored = Ally();
  restored->RestoreFromSaveData(saved, *battle->AllyUnitManager, *battle->EnemyUnitManager);
  const auto& states = restored->condition.stateList;
  // The defence buff of the leader skill is not among the restored states. The turns run on from
  // the save: 3 and 5 have become 2 and 4, while guts, given without turns, stays at 0.
  ASSERT_EQ(KeysOn(restored), (std::vector<std::string>{"POISON", "GUTS", "BURN"}));
  EXPECT_EQ(seq::Select(states, [](const auto& state) { return state->remainingTurn; }), (std::vector{2, 0, 4}));
  EXPECT_EQ(seq::Select(states, [](const auto& state) { return state->userUnit; }), (UnitList{giver, ally, nullptr}));
  restored->condition.Refresh();             // as the battle does once all its units are back
  EXPECT_EQ(LoopingEffectsOn(restored), 2);  // the poison's and the burn's

  // The saved record is const but the effect data behind its pointer is not, so one type can be
  // spoiled in place. That state is then skipped, and those after it still come back.
  saved.unitStates[0]->skillEffectData->effectType = "NO_SUCH_STATE";
  const UnitRef other = Ally();
  other->RestoreFromSaveData(saved, *battle->AllyUnitManager, *battle->EnemyUnitManager);
  EXPECT_EQ(KeysOn(other), (std::vector<std::string>{"GUTS", "BURN"}));
  other->condition.Refresh();
  EXPECT_EQ(LoopingEffectsOn(other), 1);
}

}  // namespace
}  // namespace Lumo
