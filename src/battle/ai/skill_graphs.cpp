/*
 * Builds the two graphs that choose a skill, as chains of numbered steps tried in order of
 * priority. A step that finds a skill goes to Perform, which starts it and returns to Idle;
 * otherwise control moves on until the last step passes the turn. StartCheck sets a graph going by
 * name, and HoldsBackAttack puts the conditional graph's checkers to use outside it.
 */
#include "battle/ai/skill_graphs.h"

#include "base/seq.h"
#include "battle/ai/conditional_checkers.h"
#include "battle/ai/side_checkers.h"
#include "battle/ai/skill_selectors.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo::SkillGraphs {
namespace {

constexpr char kStartCheck[] = "STARTCHECK";
constexpr char kPerform[] = "Perform";
constexpr float kLowHpPercent = 40;

// A row of numbered steps. Each either finds a skill or leads on to the next, and after the last the turn is passed.
class Chain {
 public:
  Chain(StateGraph& built, std::string name) : graph(built) {
    graph.name = std::move(name);
    graph.AddState("Idle");
    graph.AddState(kPerform).Do<PerformChosenSkill>().On("GoToState_1", "Idle");
    // States are linked by name, so this can point to step 1 before it exists. The first step
    // added must therefore follow.
    graph.AddState("Start").Do<GoToNextState>().On("GoToNextState", Ahead(1));
    // A start is accepted in any state, not just in Idle.
    graph.OnAnyState(kStartCheck, "Start");
  }

  template <class Selector>
  StateGraph::State& Try() {
    // NextStep raises the counter before Branch runs, so Ahead counts from the step just made.
    return Branch(NextStep().Do<Selector>());
  }

  // A no skips the step that follows.
  template <class Checker, class... Args>
  Chain& If(const char* yes, const char* no, Args... args) {
    // Step 1 of the auto skill graph shows the pattern: with someone dead it goes to step 2, which
    // looks for a revival, and otherwise straight to step 3. Two more steps must follow, or the no
    // leads nowhere.
    return Fork(NextStep().Do<Checker>(args...), yes, no);
  }

  template <class Checker, class Selector>
  void Cure() {
    If<Checker>("HasThisState", "DoesNotHaveState").template Try<Selector>();
  }

  // Has to close the chain, since the step before it always names a following one.
  void Pass() { NextStep().Do<GoToState1>().On("GoToState_1", "Idle"); }

 private:
  // The transitions are written outside the templates, so that each step adds only its action.
  StateGraph::State& Branch(StateGraph::State& state) {
    return state.On("HasSkillForThisPurpose", kPerform)
        .On("DoesNothaveSkillForThisPurpose", Ahead(1))
        .On(StateGraph::kFinished, Ahead(1));
  }
  Chain& Fork(StateGraph::State& state, const char* yes, const char* no) {
    state.On(yes, Ahead(1)).On(no, Ahead(2));
    return *this;
  }
  StateGraph::State& NextStep() { return graph.AddState(std::to_string(++steps)); }
  std::string Ahead(int count) const { return std::to_string(steps + count); }

  StateGraph& graph;
  int steps = 0;
};

}  // namespace

void BuildAutoSkill(StateGraph& graph) {
  // The order is the priority: a skill found early keeps the later steps from being asked.
  // Revival, summons and healing come before the cures, and attacks before buffs and debuffs.
  Chain chain(graph, kAutoSkill);
  chain.If<LifeAndDeathMonitoring>("IsDead", "IsNotDead").Try<MemberHasResuscitationSkill>();
  chain.Try<MemberHasSummonSkill>();
  chain.If<MemberHPCheck>("IsLowHP", "IsNotLowHP", kLowHpPercent).Try<MemberHasHPRecover>();

  chain.Cure<SuddenDeathStateChecker, MemberHasCureSuddenDeathSkill>();
  chain.Cure<CharmStateChecker, MemberHasCureCharmSkill>();
  chain.Cure<MadnessStateChecker, MemberHasCureMadnessSkill>();
  chain.Cure<StunStateChecker, MemberHasCureStunSkill>();
  chain.Cure<SleepStateChecker, MemberHasCureSleepSkill>();
  chain.Cure<ParalysisStateChecker, MemberHasCureParalysisSkill>();
  chain.Cure<SilenceStateChecker, MemberHasCureSilenceSkill>();
  chain.Cure<PoisonStateChecker, MemberHasCurePoisonSkill>();
  chain.Cure<BurnStateChecker, MemberHasCureBurnSkill>();
  chain.Cure<DeepDarknessStateChecker, MemberHasCureDeepDarknessSkill>();
  chain.Cure<DarknessStateChecker, MemberHasCureDarknessSkill>();
  chain.Cure<ProvokeStateChecker, MemberHasCureProvokeSkill>();
  // The broad debuff check comes after the cures for single states, which thus get the first
  // chance.
  chain.Cure<DebuffStateChecker, MemberHasCureAllDebuffSkill>();

  chain.Try<MemberHasImmSuddenDeath>();
  StateGraph::State& attack = chain.Try<AttackSkillSelector>();
  // This selector has events of its own for what it found, and each must be linked to Perform
  // besides the usual one.
  for (const char* event : AttackSkillSelector::kEvents) attack.On(event, kPerform);
  chain.Try<MemberHasBuffSkill>();
  chain.Try<MemberHasDebuffSkill>();
  chain.Try<MemberHasBuffDebuffSkill>();
  chain.Pass();
}

void BuildConditionalSkill(StateGraph& graph) {
  Chain chain(graph, kConditionalSkill);
  chain.Try<ConditionalWaveStartCheck>();
  chain.Try<ConditionalHpUnderCheck>();
  chain.Try<ConditionalHpOverCheck>();
  chain.Try<ConditionalReceivedStateCheck>();
  chain.Try<ConditionalPlayerUsedSkillCheck>();
  chain.Try<ConditionalDamageScoreCheck>();
  // Goes before the repeating check because a one-time condition holds on its exact turn only,
  // while a repeating one comes round again.
  chain.Try<ConditionalTurnCheckOnce>();
  chain.Try<ConditionalTurnCheck>();
  chain.Pass();
}

Callback<bool(GeneralUnitController&)> HoldsBackAttack(const StateGraph& conditionalSkill) {
  // The checkers are gathered once, at this call, so the graph must be built already. Because they
  // are the graph's own, what they recorded counts here: a repeating turn condition already
  // answered at a turn does not hold for that turn again.
  return Unowned([checkers = conditionalSkill.ActionsOf<ConditionalCheckerBase>()](GeneralUnitController& attacker) {
    return seq::Any(checkers, [&](const auto& checker) {
      // The attack is held back if any one checker both knows a condition of the attacker and
      // expects it to match; turn conditions are judged by the next turn count, the others as
      // things stand.
      return seq::Any(attacker.actionConditionList,
                      [&](const auto& action) { return checker->IsTargetConditionData(*action); }) &&
             checker->IsConditionMatchedWhenNormalAttack(attacker);
    });
  });
}

bool StartCheck(const SceneObject& owner, const std::string& graphName) {
  const auto graph =
      seq::Find(owner.GetComponents<StateGraph>(), [&](const auto& held) { return held->name == graphName; });
  if (graph) graph->SendEvent(kStartCheck);
  // True means that the graph was found and told to start, not that it chose a skill. Without such
  // a graph nothing is sent.
  return static_cast<bool>(graph);
}

}  // namespace Lumo::SkillGraphs
