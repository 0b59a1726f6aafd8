/*
 * Runs small battles on the BattleField fixture and checks what they leave behind. Most tests
 * place units with Ally and Enemy, then let whole turns pass with Fight or deal a blow directly
 * with Hurt, and read HP, the outcome, what the mode kept and which ending was shown. An outcome
 * is decided by the blow itself, while the ending waits for TreatmentAfterDeath and, for a
 * victory, for time run by RunSeconds. Loops over cases call ClearField first, so that no units
 * carry over. The last tests cover the camera, the menu avatar and disappearances.
 */
#include "battle/avatar/ingame_bridge_logic.h"
#include "battle/mode/battle_mode_common.h"
#include "battle/presentation/disappear_actions.h"
#include "core/device_options.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "kits/skeleton/skeleton_animation.h"
#include "tests/battle/battle_field.h"

namespace Lumo {
namespace {

using ActionCycle = BattleField;

TEST_F(ActionCycle, TurnsFollowTheGaugeAtEverySpeed) {
  // The order matters: each SpeedChange steps on from the speed the round before left, 1.5, then
  // 2, then back to 1, which is stored as 0.
  for (const auto& [speed, stored] : {std::pair(1.5f, 1), std::pair(2.f, 2), std::pair(1.f, 0)}) {
    ClearField();
    battle->SpeedChange();
    EXPECT_EQ(battle->gameSpeed, speed);
    EXPECT_EQ(Preferences::GetInt(BattleManager::PrefStoreSpeedUpSaveKey), stored);
    // One attack of each kind.
    Ally({.name = "A", .attack = 10, .speed = 100, .figure = "sdc_0004_001_01"});
    Ally({.name = "B", .attack = 10, .speed = 50, .figure = "sdc_0005_001_01"});
    const UnitRef opponent = Enemy({.name = "O", .attack = 10, .speed = 200});
    battle->waveTurn = 0;
    Fight(7);
    // Speeds of 200, 100 and 50 share seven turns as four, two and one.
    EXPECT_EQ(battle->turns, "OAOOAOB");
    // A strikes twice and B once, and an attack of 10 deals 12, which leaves 964.
    EXPECT_EQ(opponent->Hp(), 1000 - 3 * 12);
    EXPECT_EQ(battle->waveTurn, 1);
  }
}

// One turn of an ally that deals 120 against an enemy that deals 12. The ally starts at 500 of 1000 HP.
TEST_F(ActionCycle, AnAttackHasItsConsequencesWithinTheTurn) {
  // COUNTER_ATTACK alone does nothing here; the 100 beside it makes it strike, and a counter isn't
  // countered in turn. A reflection of 50% returns 60 of 120, which the attacker's own 50%
  // reduction halves to 30, so 500 becomes 470. REFLECT_CUT_DMG at 25 takes 30 off the blow and
  // sends it back: 910 and 470. In the last row 25% of 1000 HP is restored and 120 reflected: 500
  // + 250 - 120 = 630.
  const struct {
    std::vector<Effect> onAlly, onEnemy;
    int allyHp, enemyHp;
  } cases[] = {
      {{}, {{"COUNTER_ATTACK"}}, 500, 880},
      {{{"COUNTER_ATTACK"}, {"UP_COUNTER_ATTACK", 100}}, {{"COUNTER_ATTACK"}, {"UP_COUNTER_ATTACK", 100}}, 488, 880},
      {{{"INVALID_COUNTER"}}, {{"COUNTER_ATTACK"}, {"UP_COUNTER_ATTACK", 100}}, 500, 880},
      {{{"ADDITIONAL_ATTACK"}, {"UP_ADDITIONAL_ATTACK", 100}}, {}, 500, 760},
      {{{"ADD_DMG_PHYSICAL_RATIO_ANY", 50}, {"ADD_DMG_PECULIAR_RATIO", 50}}, {}, 500, 820},
      {{{"DWN_REFLECT_DMG_RATIO", 50}}, {{"REFLECT", 50}}, 470, 880},
      {{}, {{"REFLECT_CUT_DMG", 25}}, 470, 910},
      {{{"ATTACK_RECOVERY", 10}, {"UP_RECOVERY_RATIO", 20}}, {}, 536, 880},
      {{{"CONTINUE_RECOVERY", 10}, {"INVALID_RECOVERY"}}, {}, 500, 880},
      {{{"CAUSE_STUN_NORMAL", 100}}, {{"COUNTER_ATTACK"}, {"UP_COUNTER_ATTACK", 100}}, 500, 880},
      {{{"AUTO_RECOVERY", 25}}, {{"REFLECT", 100}}, 630, 880},
  };
  for (const auto& test : cases) {
    // The row's index, for the failure message. It works only while test is a reference into the
    // array, as a copy would have an unrelated address.
    SCOPED_TRACE(&test - cases);
    ClearField();
    // The higher speed gives the ally the single turn that is fought.
    const UnitRef ally = Ally({.attack = 100, .speed = 200});
    const UnitRef enemy = Enemy({.attack = 10});
    Hurt(ally, 500);
    for (const Effect& effect : test.onAlly) Give(ally, effect);
    for (const Effect& effect : test.onEnemy) Give(enemy, effect);
    Fight(1);
    EXPECT_EQ(std::pair(ally->Hp(), enemy->Hp()), std::pair(test.allyHp, test.enemyHp));
  }
}

// The blow that fells the last of a side decides the battle as it lands, and the mode keeps it then, unless someone
// would step in or a revival would lift the fallen; the end of the action then sends in whoever steps in, and the
// decided end is shown, a victory a second later.
TEST_F(ActionCycle, TheBlowThatFellsTheLastOfASideDecidesUnlessSomethingLiftsIt) {
  using enum BattleResult;
  // In the second row both sides fall: the waiting unit keeps the ally's fall from deciding, so
  // the enemy's fall right after it wins the battle.
  const struct {
    bool allyFalls, enemyFalls, someoneWaits, enemyRevives;
    BattleResult atTheBlow;
    bool isDecided;
    std::string atOnce, later;
  } cases[] = {
      {false, true, false, false, Won, true, "", "won"},       {true, true, true, false, Won, true, "", "won"},
      {true, false, false, false, Lost, true, "lost", "lost"}, {true, false, true, false, Undecided, false, "", ""},
      {false, true, false, true, Undecided, false, "", ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    ClearField();
    battle->NowState = BattleManager::SceneState::Battle;
    const UnitRef ally = Ally();
    const UnitRef enemy = Enemy();
    if (test.enemyRevives) Give(enemy, {"AUTO_REVIVAL", 50});
    battle->isSomeoneWaiting = test.someoneWaits;
    UnitList fallen;
    // The ally is struck first, which the row where both fall depends on.
    for (const auto& [unit, falls] : {std::pair(ally, test.allyFalls), std::pair(enemy, test.enemyFalls)}) {
      if (!falls) continue;
      Hurt(unit, 5000);
      fallen.push_back(unit);
    }
    EXPECT_EQ(battle->outcome.Decision().result, test.atTheBlow);
    // An undecided blow must keep nothing at all, not an entry that says Undecided.
    EXPECT_EQ(battle->kept, test.atTheBlow == Undecided ? std::vector<BattleResult>{} : std::vector{test.atTheBlow});
    // This is the end of the action: it sends in whoever waits, lifts a unit with a revival, and
    // returns whether the battle is over. The checks on the waiting flag and the enemy's life must
    // therefore follow it.
    EXPECT_EQ(battle->cycle.TreatmentAfterDeath(MakeShared<UnitList>(fallen)), test.isDecided);
    EXPECT_EQ(battle->ending, test.atOnce);
    EXPECT_FALSE(battle->isSomeoneWaiting);
    EXPECT_EQ(enemy->isAlive, !test.enemyFalls || test.enemyRevives);
    // Just longer than the second that a victory waits.
    RunSeconds(1.2f);
    EXPECT_EQ(battle->ending, test.later);
  }
}

// Whichever side falls first decides; what comes after, a second fall, a retreat or the last turn's count, is refused
// and changes nothing, and the mode keeps the outcome once.
TEST_F(ActionCycle, TheOutcomeIsSetOnceAndRefusedAfter) {
  for (const bool isEnemyFirst : {true, false}) {
    SCOPED_TRACE(isEnemyFirst);
    ClearField();
    const UnitRef ally = Ally();
    const UnitRef enemy = Enemy();
    Hurt(isEnemyFirst ? enemy : ally, 5000);
    Hurt(isEnemyFirst ? ally : enemy, 5000);
    // None of these three may replace the result or the Felled ending that the first fall set.
    battle->outcome.Retire();
    battle->outcome.DecideByHp();
    battle->outcome.DeclineContinue();
    const BattleResult result = isEnemyFirst ? BattleResult::Won : BattleResult::Lost;
    EXPECT_EQ(battle->outcome.Decision().result, result);
    EXPECT_EQ(battle->outcome.Decision().ending, BattleEnding::Felled);
    EXPECT_EQ(battle->kept, std::vector{result});
    EXPECT_TRUE(battle->cycle.TreatmentAfterDeath(MakeShared<UnitList>(UnitList{ally, enemy})));
    RunSeconds(1.2f);
    EXPECT_EQ(battle->ending, isEnemyFirst ? "won" : "lost");
    // One entry, though two units fell, and the same one in either order.
    EXPECT_EQ(battle->deathHistoryUnitIdList, std::vector{1});
  }
}

TEST_F(ActionCycle, ARetreatLosesTheBattleUntilItIsDecided) {
  const UnitRef ally = Ally();
  Enemy();
  battle->outcome.Retire();
  EXPECT_EQ(battle->outcome.Decision().result, BattleResult::Lost);
  EXPECT_TRUE(battle->outcome.IsRetreat());
  // A retreat shows its ending at once, with no call to TreatmentAfterDeath.
  EXPECT_EQ(battle->ending, "lost");
  Hurt(ally, 5000);
  // The ally's fall would lose the battle as well, but it is decided already, so the mode still
  // has a single entry.
  EXPECT_EQ(battle->kept, std::vector{BattleResult::Lost});
  EXPECT_TRUE(battle->cycle.TreatmentAfterDeath(MakeShared<UnitList>(UnitList{ally})));
}

TEST_F(ActionCycle, OnlyTheLivingCheerAVictory) {
  const UnitRef standing = Ally();
  const UnitRef fallen = Ally();
  Hurt(fallen, 5000);
  // Read after the fall, so the test asks only that the victory leaves the fallen unit's animation
  // as it was, whichever that is.
  const std::string lying = fallen->skeletonAnimation->AnimationName();
  PlayVictoryMotions(*battle->AllyUnitManager);
  EXPECT_EQ(standing->skeletonAnimation->AnimationName(), "Victory");
  EXPECT_EQ(fallen->skeletonAnimation->AnimationName(), lying);
}

TEST_F(ActionCycle, EveryFightingSlotIsInViewOnEveryScreen) {
  // A middle, a wide and a narrow shape, about 1.78, 2.22 and 1.33 to 1.
  for (const auto& [width, height] : {std::pair(1334, 750), std::pair(2400, 1080), std::pair(1024, 768)}) {
    Screen::SetSize(width, height);
    // The camera is fitted to the size just set, so this has to follow SetSize and come before any
    // point is projected.
    ScreenUtil::Instance()->AdjustScreen(*battle->BattleCamera);
    for (const int mode : {0, 1}) {
      for (const auto& side : {battle->AllyUnitManager, battle->EnemyUnitManager}) {
        side->ChangeUnitPosition(mode);
        for (const auto& slot : side->ParentObjects) {
          // Slots at x = 1600 don't count as fighting and needn't be in view.
          if (slot->LocalPosition().x == 1600) continue;
          // The large enemy's wings and tail reach far behind it.
          const bool isLarge = mode == 1 && slot == battle->EnemyUnitManager->ParentObjects.at(3);
          // Two opposite corners of a box around the figure, in the slot's own space, so they go
          // through LocalToWorld before the camera. The viewport runs from 0 to 1 on both axes.
          for (const Vec3 corner : isLarge ? std::vector{Vec3{-230, 0, 0}, Vec3{300, 500, 0}}
                                           : std::vector{Vec3{-80, 0, 0}, Vec3{80, 260, 0}}) {
            EXPECT_TRUE(
                (Rect{0, 0, 1, 1}.Contains(battle->BattleCamera->WorldToViewport(slot->LocalToWorld(corner)).XY())))
                << slot->Path();
          }
        }
      }
    }
  }
  // The size is set on Screen itself and not on the field, so it is put back to the first one
  // tried.
  Screen::SetSize(1334, 750);
}

TEST_F(ActionCycle, AMenuAvatarPosesOnceForManyTapsAndIdlesOn) {
  const auto avatar = IngameBridgeLogic::BuildOutgameBattleAvatar(Ally()->Object());
  const auto controller = avatar->GetComponentInChildren<OutgameBattleAvatarController>();
  const auto figure = controller->GetComponent<SkeletonGraphic>();
  controller->Appeal();
  RunSeconds(1);
  // The second tap comes while the pose plays. A restart would put the track time back near 0, so
  // a time above 0.9 shows that it was ignored.
  controller->Appeal();
  EXPECT_EQ(figure->AnimationName(), "Victory");
  EXPECT_GT(figure->Current()->trackTime, 0.9f);
  RunSeconds(60);
  EXPECT_EQ(figure->AnimationName(), "Waiting");
  // After a minute the idle's time must still lie within one loop, give or take a frame, and not
  // have grown with the time waited.
  EXPECT_LE(figure->Current()->trackTime, figure->Current()->duration + 0.1f);
  avatar->Destroy();
}

// The dissolve and the fades work on the figure's own material; a figure without one is logged and still leaves.
TEST_F(ActionCycle, ADisappearanceWithoutAMaterialIsLoggedAndEnds) {
  const struct {
    // AddComponent takes the type as a template argument, so each row carries a function that adds
    // its own. The lambdas capture nothing and so convert to plain pointers.
    Ref<DisappearAction> (*add)(SceneObject&);
    std::string error;
  } cases[] = {
      {[](SceneObject& unit) -> Ref<DisappearAction> { return unit.AddComponent<DissolveDisappearAction>(); },
       "disappearMaterial is null"},
      {[](SceneObject& unit) -> Ref<DisappearAction> { return unit.AddComponent<FadeoutDisappearAction>(); },
       "マテリアルが無いっす"},
  };
  for (const auto& [add, error] : cases) {
    ClearField();
    const UnitRef unit = Enemy();
    const Ref<DisappearAction> action = add(*unit->Object());
    // Initializing with null leaves the figure without the material that the action will look for.
    unit->skeletonAnimation->Initialize(nullptr);
    action->StartAction(unit);
    RunSeconds(10);
    // The missing material must not leave the action running, or the unit would stay on the field:
    // it ends, hides the unit and logs exactly one error.
    EXPECT_FALSE(action->isDuringAction);
    EXPECT_FALSE(unit->Object()->IsActiveSelf());
    EXPECT_EQ(TakeErrors(), std::vector{error});
  }
}

}  // namespace
}  // namespace Lumo
