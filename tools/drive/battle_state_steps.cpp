// Steps that watch the states of a battle's units. UNITS is `allies`, `enemies`, `ally POSITION` or `enemy POSITION`;
// a KEY is a state's master-data key, such as POISON.
#include <algorithm>
#include <map>
#include <set>

#include "base/files.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "battle/core/attack_unit_turn_manager.h"
#include "battle/core/battle_manager.h"
#include "battle/data/battle_local_save_utility.h"
#include "battle/data/battle_save_data.h"
#include "battle/state/unit_state.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folders.h"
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

std::string NameOf(const UnitRef& unit) {
  const UnitManager& side = unit->IsPlayer() ? *RunningBattle().AllyUnitManager : *RunningBattle().EnemyUnitManager;
  for (int slot = 0; slot < seq::Size(side.ParentObjects); ++slot) {
    if (side.GetUnit(slot, true) == unit) return Format("{0} {1}", unit->IsPlayer() ? "ally" : "enemy", slot + 1);
  }
  return "somebody";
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

const std::map<StateSource, std::string> kSourceNames = {
    {StateSource::SpecialAttack, "skill"}, {StateSource::PassiveSkill, "passive"}, {StateSource::MusicEffect, "song"},
    {StateSource::LeaderSkill, "leader"},  {StateSource::SupportCard, "item"},     {StateSource::MusicSwitch, "switch"},
    {StateSource::Campaign, "campaign"},
};

std::string SourceName(StateSource source) {
  const auto named = kSourceNames.find(source);
  return named == kSourceNames.end() ? "other" : named->second;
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

// "UNIT PERCENT [from SOURCE]": how much its states raise its attack, all sources together or those of one source by
// the values of their attack ratio states.
void ExpectRaisedAttack(Client&, Arguments& arguments) {
  const UnitRef unit = NamedUnits(arguments).at(0);
  const float wanted = arguments.Number();
  float raised = unit->condition.GetEffectParameter(ConditionParameter::BaseAttack, ConditionValue::Ratio);
  if (!arguments.AtEnd()) {
    arguments.Take("from");
    const std::string source = arguments.Word();
    raised = 0;
    for (const auto& state : unit->condition.stateList) {
      if (state->Class().key == "UP_ATK_RATIO" && SourceName(state->source) == source) raised += state->effectValue;
    }
  }
  if (raised != wanted) throw Failure(Format("It is raised by {0}", raised));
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
  const Deadline deadline = client.After(Client::kPatience);
  while (seq::Size(struck) <= skipped) {
    if (deadline.HasPassed()) throw Failure("Its turns stopped");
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

// "UNITS HP": their maximum HP before any state, and their HP.
void SetMaxHp(Client&, Arguments& arguments) {
  const UnitList units = NamedUnits(arguments);
  const int hp = arguments.Integer();
  for (const UnitRef& unit : units) {
    unit->unitData->hp = unit->maxHp = hp;
    unit->SetRemainingHp(hp);
  }
  RunningBattle().AllUnitRefresh(true);
}

// "UNIT HP of MAX": its HP and its maximum with its states, within two seconds.
void ExpectHp(Client& client, Arguments& arguments) {
  const UnitRef unit = NamedUnits(arguments).at(0);
  const int hp = arguments.Integer();
  arguments.Take("of");
  const int max = arguments.Integer();
  const auto reading = [&] { return Format("{0} of {1}", unit->Hp(), unit->MaxHp()); };
  const auto holds = [&] { return unit->Hp() == hp && unit->MaxHp() == max; };
  if (!holds()) client.RunUntil(holds, "It has " + reading(), 2);
}

std::string Sources(const UnitRef& unit, const std::string& key) {
  std::vector<std::string> sources;
  for (const auto& state : unit->condition.stateList) {
    if (state->Class().key == key) sources.push_back(SourceName(state->source));
  }
  return sources.empty() ? "nowhere" : str::Join(sources, " ");
}

// "UNIT KEY SOURCE...": where each of its states of that key came from, in order, such as "skill passive".
template <int seconds>
void CheckStateSources(Client& client, Arguments& arguments) {
  const UnitRef unit = NamedUnits(arguments).at(0);
  const std::string key = arguments.Word();
  const std::string wanted = arguments.Rest();
  if (Sources(unit, key) != wanted) {
    client.RunUntil([&] { return Sources(unit, key) == wanted; }, "They came from " + Sources(unit, key), seconds);
  }
}

// "UNITS KEY N": exactly that many of them hold the state.
void ExpectHolders(Client&, Arguments& arguments) {
  const UnitList units = NamedUnits(arguments);
  const std::string key = arguments.Word();
  const int holders = seq::Count(units, [&](const UnitRef& unit) { return Keys({unit}).contains(key); });
  if (holders != arguments.Integer()) throw Failure(Format("{0} of them hold it", holders));
}

// "UNITS hold KEY": somebody of them has been hurt, and each that has holds the state.
void ExpectHurtHold(Client&, Arguments& arguments) {
  const UnitList hurt =
      seq::Where(NamedUnits(arguments), [](const UnitRef& unit) { return unit->Hp() < unit->MaxHp(); });
  arguments.Take("hold");
  const std::string key = arguments.Word();
  if (hurt.empty()) throw Failure("Nobody was hurt");
  for (const UnitRef& unit : hurt) {
    if (!Keys({unit}).contains(key)) throw Failure(NameOf(unit) + " holds " + Listed(Keys({unit})));
  }
}

// Each unit's states as a resumed battle brings them back: the battle itself gives the songs' and the leaders'.
std::vector<std::string> ResumableStates() {
  std::vector<std::string> states;
  for (const UnitRef& unit : RunningBattle().AllUnits(true)) {
    for (const auto& state : unit->condition.stateList) {
      if (state->source == StateSource::MusicEffect || state->source == StateSource::LeaderSkill) continue;
      states.push_back(Format("{0} {1} from {2} of {3}, {4} turns", NameOf(unit), state->Class().key,
                              SourceName(state->source), state->userUnit ? NameOf(state->userUnit) : "nobody",
                              state->remainingTurn));
    }
  }
  std::ranges::sort(states);
  return states;
}

// In the data folder, so that the states are remembered across a restart of the client.
constexpr const char* kRememberedStates = "remembered_states.txt";

void RememberStates(Client&, Arguments&) {
  WriteFileAtomically(Folders::Root() / kRememberedStates, str::Join(ResumableStates(), "\n"));
}

// "[except KEY]": the units hold what they held when remembered, but for the states of that key.
void ExpectRememberedStates(Client&, Arguments& arguments) {
  const std::optional<std::string> note = ReadFile(Folders::Root() / kRememberedStates);
  if (!note) throw Failure("No states were remembered");
  std::vector<std::string> wanted = note->empty() ? std::vector<std::string>{} : str::Split(*note, "\n");
  if (arguments.Take("except")) {
    const std::string key = " " + arguments.Word() + " ";
    std::erase_if(wanted, [&](const std::string& state) { return state.find(key) != std::string::npos; });
  }
  const std::vector<std::string> held = ResumableStates();
  if (held != wanted) {
    throw Failure("They hold " + str::Join(held, "; ") + "\nand not " + str::Join(wanted, "; "));
  }
}

// "KEY": the battle's save names, in place of that state, a key that no state has.
void UnknownSavedState(Client&, Arguments& arguments) {
  const std::string key = arguments.Word();
  const auto save = BattleLocalSaveUtility::Instance()->GetQuestBattleData();
  if (!save) throw Failure("No battle is saved");
  int changed = 0;
  const auto change = [&](const SharedList<QuestBattleSaveUnitStateData>& states) {
    for (const auto& state : states) {
      if (!state || !state->skillEffectData || state->skillEffectData->effectType != key) continue;
      state->skillEffectData->effectType = "NO_SUCH_STATE";
      ++changed;
    }
  };
  for (const auto& unit : save->allyUnits) change(unit->unitStates);
  for (const auto& unit : save->enemyUnits) change(unit->unitStates);
  if (changed == 0) throw Failure("The save holds no such state");
  BattleLocalSaveUtility::Instance()->SaveQuestBattleData(save);
}

const Step<Client> kSteps[] = {
    {"wait state", "UNITS KEY: runs frames until one of them holds that state", WaitForState},
    {"expect states", "UNITS KEY...: they hold each of these states between them", ExpectStates},
    {"expect no states", "UNITS KEY...: they hold none of these states", ExpectNoStates},
    {"expect state turns", "UNIT KEY TURNS: the turns left of that state, as a skill gave it", ExpectStateTurns},
    {"expect looping effects", "UNITS N: the looping effects that their states show, all together",
     ExpectLoopingEffects},
    {"expect raised attack",
     "UNIT PERCENT [from SOURCE]: how much its states raise its attack, in all or from one source", ExpectRaisedAttack},
    {"wait turns of", "UNIT [N]: runs frames until that unit has had N more turns (1), and a second more",
     WaitForTurns},
    {"expect skipped turns", "UNIT N: its next N turns pass without a blow, and it strikes in the one after",
     ExpectSkippedTurns},
    {"set max hp", "UNITS HP: their maximum HP before any state, and their HP", SetMaxHp},
    {"expect hp", "UNIT HP of MAX: its HP and its maximum with its states, within two seconds", ExpectHp},
    {"expect state sources",
     "UNIT KEY SOURCE...: where the unit's states of that key came from (skill, passive, song, leader, item, switch, "
     "campaign)",
     CheckStateSources<0>},
    {"wait state sources", "as `expect state sources`, once frames have run", CheckStateSources<120>},
    {"expect state holders", "UNITS KEY N: exactly that many of them hold the state", ExpectHolders},
    {"expect hurt", "UNITS hold KEY: somebody of them has been hurt, and each that has holds the state",
     ExpectHurtHold},
    {"remember states", "notes the states that every unit holds", RememberStates},
    {"expect remembered states",
     "[except KEY]: the units hold what they held when remembered, but for the states of that key",
     ExpectRememberedStates},
    {"make unknown saved state", "KEY: the battle's save names, in place of that state, a key that no state has",
     UnknownSavedState},
};

}  // namespace
}  // namespace Lumo::Drive
