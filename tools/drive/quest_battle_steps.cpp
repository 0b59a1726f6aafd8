// Steps that enter a quest battle without its party screen, rig its units and check on them. UNITS is `allies`,
// `enemies`, `ally POSITION` or `enemy POSITION`.
#include <map>

#include "api/endpoints/quest_api.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "battle/data/battle_local_save_utility.h"
#include "battle/data/battle_parameters.h"
#include "battle/mode/quest_battle_manager_base.h"
#include "battle/state/unit_states.h"
#include "battle/unit/unit_manager.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/quest/quest_result_data_entity.h"
#include "data/player/deck_repositories.h"
#include "data/save/temp_data_manager.h"
#include "engine/scene/scenes.h"
#include "screen/transition/quest_transition_data.h"
#include "tools/drive/battle_units.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

// Looks the manager up at each call and fails the step when there is none, so callers need no null
// check. Don't keep the reference across frames, since the scene may change.
QuestBattleManagerBase& Battle() {
  const auto battle = Scenes::FindComponent<QuestBattleManagerBase>();
  if (!battle) throw Failure("No quest battle is running");
  return *battle;
}

// Picks the scene from the quest type in QuestParameter, which must be set before this is called.
// Types other than the two named get the ordinary quest battle.
void LoadBattleScene() {
  const int type = QuestParameter::Instance()->questType;
  Scenes::Load(type == QuestTransitionData::TYPE_HEXA         ? "HexaQuestBattle"
               : type == QuestTransitionData::TYPE_CONDITIONS ? "ConditionalQuestBattle"
                                                              : "QuestBattle");
}

// start battle STAGE [with friend]: with the first party, and the friend that `server offer friend` made.
void StartBattle(Client& client, Arguments& arguments) {
  // The order below matters: the choice is stored, the server is asked for a battle, its id is
  // awaited, and only then are the parameters filled and the scene loaded.
  const auto stage = QuestQuery::Stage(arguments.Integer());
  const int fixedFriendMstId = arguments.Take("with friend") ? 1 : 0;
  const auto chosen = TempDataManager::Instance();
  chosen->SelectQuestMstId = stage->questMstId;
  chosen->SelectQuestSceneMstId = stage->questSceneMstId;
  chosen->SelectQuestPartNum = 1;
  chosen->SelectQuestType = QuestQuery::Chapter(stage->questMstId)->questType;
  // Zero marks that no reply has come. An id left from an earlier battle would end the wait below
  // at once, and the scene would load with the old battle.
  chosen->questBattleDataId = 0;
  // The first deck of the normal type; at least one must exist.
  const int deckDataId = DeckDataModelRepository::Instance()->GetListByType("normal").at(0)->deckDataId;
  chosen->QuestResultDataEntity = MakeShared<QuestResultDataEntity>(deckDataId, nullptr);
  QuestApi::GoBattle(
      [](const Shared<QuestToBattleDataRes>& res) {
        TempDataManager::Instance()->questBattleDataId = res->questBattleDataId;
      },
      nullptr, stage->questSceneMstId, 1, deckDataId, fixedFriendMstId, 0, 0, chosen->SelectQuestType);
  // Frames must run for the reply to be handled. Its callback writes the id into the same
  // TempDataManager that this condition reads.
  client.RunUntil([&] { return chosen->questBattleDataId != 0; }, "The battle was not started", 5);
  BattleLocalSaveUtility::Instance()->SaveQuestPartyData();
  QuestParameter::Instance()->questBattleDataId = chosen->questBattleDataId;
  // Has to precede LoadBattleScene, which chooses its scene by this value.
  QuestParameter::Instance()->questType = chosen->SelectQuestType;
  LoadBattleScene();
}

// Until the fight of that wave has begun.
void WaitForWave(Client& client, Arguments& arguments) {
  const int wave = arguments.Integer();
  // Looks for the battle again at each try, because it may not exist yet while its scene loads.
  // The wave must match exactly, so a battle already fighting wave 3 does not satisfy a wait for
  // wave 2.
  const auto hasBegun = [&] {
    const auto battle = Scenes::FindComponent<QuestBattleManagerBase>();
    return battle && battle->NowState == BattleManager::SceneState::Battle && battle->CurrentWaveData().waveNo == wave;
  };
  client.RunUntil(hasBegun, "That wave did not begin");
}

// set UNITS hp|attack|defence|speed|critical|attribute N...
void Rig(Client&, Arguments& arguments) {
  // The units are named once, then pairs of figure and number follow: "set enemies hp 1 attack 50"
  // gives each enemy 1 HP, then 50 attack.
  const UnitList units = NamedUnits(arguments);
  while (!arguments.AtEnd()) {
    const std::string stat = arguments.Word();
    const int value = arguments.Integer();
    for (const UnitRef& unit : units) {
      if (stat == "hp") {
        // HP goes through the unit's own setter, while the other figures are written straight into
        // its fields.
        unit->SetRemainingHp(value);
      } else if (stat == "critical") {
        unit->ctr = static_cast<float>(value);
      } else if (stat == "attribute") {
        unit->unitData->attribute = static_cast<UnitAttribute>(value);
      } else {
        (stat == "attack" ? unit->atk : stat == "defence" ? unit->def : unit->spd) = value;
      }
      // Called after every single figure, so each change is reflected before the next pair is
      // read.
      unit->Reflect();
    }
  }
}

// Counts states, not units: one unit holding two of them adds 2.
int CountGuts(const UnitRef& unit) { return seq::Size(unit->condition.GetUnitStateList<GutsUnitState>()); }

// Reads UNITS and the name of a figure, and leaves the arguments at the number that follows. All
// five figures are worked out on each call and one is picked, so enemies with 100, 50 and 0 HP
// read as hp 150. An unknown name makes at() throw.
int Reading(Arguments& arguments) {
  const UnitList units = NamedUnits(arguments);
  const std::map<std::string, int> readings = {
      {"count", seq::Size(Living(units))},
      {"hp", seq::Sum(units, [](const UnitRef& unit) { return unit->Hp(); })},
      {"id", seq::Sum(units, [](const UnitRef& unit) { return unit->unitData->id; })},
      {"guts", seq::Sum(units, CountGuts)},
      {"conditions", seq::Sum(units, [](const UnitRef& unit) { return seq::Size(unit->actionConditionList); })},
  };
  return readings.at(arguments.Word());
}

// expect|wait units UNITS count|hp|id|guts|conditions N. The count is of the living; the others are sums.
template <int seconds>
void CheckUnits(Client& client, Arguments& arguments) {
  // Copied before anything is read, because Reading uses up the words it takes. Each retry starts
  // from a fresh copy of this one; reading the same arguments twice would run on into the wanted
  // number.
  const Arguments question = arguments;
  const int now = Reading(arguments);
  const int wanted = arguments.Integer();
  const auto holds = [&] {
    Arguments again = question;
    return Reading(again) == wanted;
  };
  // No frame is run when the figure already matches. The failure message gives the figure as it
  // was at the start, not at the end of the wait.
  if (now != wanted) client.RunUntil(holds, Format("It was {0}", now), seconds);
}

// The names of the living allies in slot order, such as "ミナ, ガレック".
std::string Fighters() {
  const UnitManager& side = *RunningBattle().AllyUnitManager;
  std::vector<std::string> names;
  for (int slot = 0; slot < side.GetPositionCount(); ++slot) {
    // Slots for which GetUnit returns nothing are skipped, so the names close up without gaps.
    if (const UnitRef unit = side.GetUnit(slot, true)) names.push_back(unit->unitData->name);
  }
  return str::Join(names, ", ");
}

// expect|wait fighters NAME, NAME...
template <int seconds>
void CheckFighters(Client& client, Arguments& arguments) {
  // The whole rest of the line is compared as text, so the order and the ", " between names must
  // match what Fighters joins: the same two names swapped do not pass.
  const std::string wanted = arguments.Rest();
  if (Fighters() == wanted) return;
  try {
    // The message is empty because the catch below replaces the failure with one that names the
    // fighters standing when the wait ended.
    client.RunUntil([&] { return Fighters() == wanted; }, "", seconds);
  } catch (const Failure&) {
    throw Failure(Format("They were {0}", Fighters()));
  }
}

void ExpectBoxes(Client&, Arguments& arguments) {
  // Battle fails the step by itself when no quest battle runs, so a count of 0 does mean a battle
  // without boxes so far.
  const int count = Battle().GetTotalTreasureCount();
  if (count != arguments.Integer()) throw Failure(Format("There are {0}", count));
}

// The expect and wait forms share one function, and the template argument sets how many seconds it
// may wait: 0 or 120. As a template argument it leaves the function with the plain signature that
// the table takes.
const Step<Client> kSteps[] = {
    {"start battle", "STAGE [with friend]: starts that stage's battle with the first party, without its party screen",
     StartBattle},
    {"load battle", "SCENE: loads that battle scene for the battle started",
     [](Client&, Arguments& scene) { Scenes::Load(scene.Word()); }},
    {"wait wave", "N: runs frames until the fight of that wave has begun", WaitForWave},
    {"set", "UNITS hp|attack|defence|speed|critical|attribute N...: rigs their figures", Rig},
    {"expect units", "UNITS count|hp|id|guts|conditions N: the living among them, or the sum of that figure",
     CheckUnits<0>},
    {"wait units", "as `expect units`, once frames have run", CheckUnits<120>},
    {"expect boxes", "N: the quest battle's treasure boxes so far", ExpectBoxes},
    {"expect fighters", "NAME, NAME...: the battle's living allies, by name in slot order", CheckFighters<0>},
    {"wait fighters", "NAME, NAME...: runs frames until the battle's living allies are those", CheckFighters<120>},
};

}  // namespace
}  // namespace Lumo::Drive
