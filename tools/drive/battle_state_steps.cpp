// Steps that watch the states of a battle's units. UNITS is `allies`, `enemies`, `ally POSITION` or `enemy POSITION`;
// a KEY is a state's master-data key, such as POISON.
#include <algorithm>
#include <set>

#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "battle/core/attack_unit_turn_manager.h"
#include "battle/core/battle_manager.h"
#include "battle/state/unit_state.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "kits/skeleton/skeleton_animation.h"
#include "tools/drive/battle_units.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {

BattleManager& RunningBattle() {
  const auto battle = Scenes::FindComponent<BattleManager>();
  if (!battle) throw Failure("No battle is running");
  return *battle;
}

UnitList NamedUnits(Arguments& arguments) {
  const std::string word = arguments.Word();
  const auto side = word.starts_with("all") ? RunningBattle().AllyUnitManager : RunningBattle().EnemyUnitManager;
  if (word.ends_with("ies")) return side->GetUnitList(true);
  const UnitRef unit = side->GetUnit(arguments.Integer() - 1, true);
  if (!unit) throw Failure("Nobody stands there");
  return {unit};
}

namespace {

// The keys that the units hold, each once, in order.
std::set<std::string> Keys(const UnitList& units) {
  std::set<std::string> keys;
  for (const UnitRef& unit : units) {
    if (!unit) continue;
    for (const auto& state : unit->condition.stateList) keys.emplace(state->Class().key);
  }
  return keys;
}

std::string Listed(const std::set<std::string>& keys) {
  return keys.empty() ? "none" : str::Join({keys.begin(), keys.end()}, " ");
}

// "UNITS KEY": until one of them holds that state.
void WaitForState(Client& client, Arguments& arguments) {
  const UnitList units = NamedUnits(arguments);
  const std::string key = arguments.Word();
  client.RunUntil([&] { return Keys(units).contains(key); }, "They never held it; they hold " + Listed(Keys(units)));
}

// "UNITS KEY...": they hold each of these states between them.
void ExpectStates(Client&, Arguments& arguments) {
  const UnitList units = NamedUnits(arguments);
  const std::set<std::string> held = Keys(units);
  while (!arguments.AtEnd()) {
    if (!held.contains(arguments.Word())) throw Failure("They hold " + Listed(held));
  }
}

// "UNITS KEY...": they hold none of these states.
void ExpectNoStates(Client&, Arguments& arguments) {
  const UnitList units = NamedUnits(arguments);
  const std::set<std::string> held = Keys(units);
  while (!arguments.AtEnd()) {
    if (held.contains(arguments.Word())) throw Failure("They hold " + Listed(held));
  }
}

// "UNIT PERCENT": how much its states raise its attack, all sources together.
void ExpectRaisedAttack(Client&, Arguments& arguments) {
  const UnitRef unit = NamedUnits(arguments).at(0);
  const float raised = unit->condition.GetEffectParameter(ConditionParameter::BaseAttack, ConditionValue::Ratio);
  if (raised != arguments.Number()) throw Failure(Format("It is raised by {0}", raised));
}

// "UNIT KEY TURNS": the turns left of that state, as a skill gave it.
void ExpectStateTurns(Client&, Arguments& arguments) {
  const UnitRef unit = NamedUnits(arguments).at(0);
  const std::string key = arguments.Word();
  const auto state = seq::Find(unit->condition.stateList, [&](const auto& held) {
    return held->Class().key == key && held->source == StateSource::SpecialAttack;
  });
  if (!state) throw Failure("No skill gave it that");
  if (state->remainingTurn != arguments.Integer()) throw Failure(Format("It has {0} turns left", state->remainingTurn));
}

int LoopingEffects(const UnitRef& unit) {
  int count = 0;
  for (const auto& target :
       {unit->ConditionEffHeadTarget, unit->ConditionEffFaceTarget, unit->ConditionEffBodyTarget}) {
    if (!target) continue;
    count += seq::Count(target->Children(), [](const auto& child) { return child->IsActiveInHierarchy(); });
  }
  return count;
}

// "UNITS N": the looping effects that their states show, all together.
void ExpectLoopingEffects(Client& client, Arguments& arguments) {
  const UnitList units = NamedUnits(arguments);
  const int wanted = arguments.Integer();
  const auto count = [&] { return seq::Sum(units, LoopingEffects); };
  if (count() != wanted) client.RunUntil([&] { return count() == wanted; }, Format("They show {0}", count()), 2);
}

// "UNIT [N]": until that unit has had N more turns (1 unless said), then a second for what the turn began with.
void WaitForTurns(Client& client, Arguments& arguments) {
  const UnitRef unit = NamedUnits(arguments).at(0);
  const int wanted = unit->turn + (arguments.AtEnd() ? 1 : arguments.Integer());
  client.RunUntil([&] { return !unit || unit->turn >= wanted; }, "Its turn never came");
  client.RunFor(1);
}

bool IsStriking(const UnitRef& unit) {
  const auto& ready = AttackUnitTurnManager::Instance()->turnUnitList;
  if (ready.empty() || ready.front() != unit || !unit->skeletonAnimation) return false;
  const std::string motion = unit->skeletonAnimation->AnimationName();
  return motion.starts_with("Attack") || motion == "MoveAdvance";
}

// "UNIT N": its next N turns pass without a blow, and it strikes in the one after.
void ExpectSkippedTurns(Client& client, Arguments& arguments) {
  const UnitRef unit = NamedUnits(arguments).at(0);
  const int skipped = arguments.Integer();
  std::vector<bool> struck;
  bool isStriking = false;
  int turn = unit->turn;
  const float start = Time::Real();
  while (seq::Size(struck) <= skipped) {
    if (Time::Real() - start > 120) throw Failure("Its turns stopped");
    client.Frame();
    if (!unit) throw Failure("It has gone");
    isStriking = isStriking || IsStriking(unit);
    if (unit->turn == turn) continue;
    turn = unit->turn;
    struck.push_back(std::exchange(isStriking, false));
  }
  std::vector<bool> wanted(skipped, false);
  wanted.push_back(true);
  if (struck != wanted) {
    throw Failure(
        Format("It struck in turns {0}",
               str::Join(seq::Select(struck, [](bool hit) { return std::string(hit ? "yes" : "no"); }), " ")));
  }
}

const Step<Client> kSteps[] = {
    {"wait state", WaitForState},
    {"expect states", ExpectStates},
    {"expect no states", ExpectNoStates},
    {"expect state turns", ExpectStateTurns},
    {"expect looping effects", ExpectLoopingEffects},
    {"expect raised attack", ExpectRaisedAttack},
    {"wait turns of", WaitForTurns},
    {"expect skipped turns", ExpectSkippedTurns},
};

}  // namespace
}  // namespace Lumo::Drive
