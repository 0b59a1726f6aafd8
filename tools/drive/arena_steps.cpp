// Steps for the arena: the player's standing as the server keeps it, the party that the arena was sent, the figures on
// the arena screen's stands, and the arena battle's two ends that a journey cannot wait for: a party worn down to the
// EX attack's threshold, and the last turn.
#include <optional>

#include "api/records/pvp_records.h"
#include "base/format.h"
#include "base/json.h"
#include "base/seq.h"
#include "base/strings.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/data/battle_parameters.h"
#include "battle/mode/arena_battle_manager.h"
#include "battle/unit/ally_unit_controller.h"
#include "battle/unit/general_unit_controller.h"
#include "data/master/card_repositories.h"
#include "data/player/arena_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/records/arena_records.h"
#include "engine/scene/scenes.h"
#include "server/player/rows.h"
#include "tools/drive/battle_units.h"
#include "tools/drive/client.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

constexpr int kReplacedMatch = 5;  // the server's mark of an opponent given up for another

// "FIELD VALUE": a field of the player's standing in the regular arena, such as `consecutiveVictories 2`. VALUE is
// JSON; a date-time is written as the number of seconds before now.
void SetArena(Supervisor& supervisor, Arguments& arguments) {
  const FieldInfo* field = TypeOf<PvpDataRecord>().Field(arguments.Word());
  if (!field) throw Failure("There is no such field of the arena standing");
  std::string value = arguments.Rest();
  ChangePlayer(supervisor, [&](Server::Player& player) {
    const auto standing = Server::FindOrAdd(player, &PvpDataRecord::userId, static_cast<int>(player.Id()));
    if (field->type().kind == TypeKind::DateTime) {
      *static_cast<DateTime*>(field->In(standing.Get())) = player.Now().AddSeconds(-std::stod(value));
      return;
    }
    if (field->type().kind == TypeKind::String) value = Json::Write(value);
    Json::ReadValue(field->type(), field->In(standing.Get()), value);
  });
}

// The opponent that the arena matched last is gone, as when another device of the player has replaced it: a request
// that still names it is refused.
void LoseArenaMatch(Supervisor& supervisor, Arguments&) {
  ChangePlayer(supervisor, [](Server::Player& player) {
    for (const auto& match : player.Rows<PvpBattleDataRecord>()) match->status = kReplacedMatch;
  });
}

// "UNITS CARDS": the last arena party saved carried that many members and that many card places.
void ExpectArenaDeckSent(Supervisor& supervisor, Arguments& arguments) {
  const int units = arguments.Integer(), cards = arguments.Integer();
  // The log is handed over as a copy, so the payload is kept rather than a pointer into it.
  std::optional<std::string> last;
  for (const Server::LoggedRequest& request : supervisor.Server().Requests()) {
    if (request.path.ends_with(Endpoints::PvpEditDeck.path)) last = request.payload;
  }
  if (!last) throw Failure("No arena party was saved");
  // Each member carries its memory, and each card place its index.
  const int sentUnits = seq::Size(str::Split(*last, "\"musicDataId\"")) - 1;
  const int sentCards = seq::Size(str::Split(*last, "\"cardIndex\"")) - 1;
  if (sentUnits != units || sentCards != cards)
    throw Failure(Format("It carried {0} members and {1} cards", sentUnits, sentCards));
}

// The figure that each filled slot of the arena party should show, in slot order.
std::vector<std::string> ArenaPartyFigures() {
  const auto standing = seq::FirstOrDefault(PvpDataModelRepository::Instance()->allRecordList());
  if (!standing) throw Failure("The arena standing is not stored");
  std::vector<std::string> figures;
  for (const auto& card : DeckCardDataModelRepository::Instance()->GetCardByDeckDataId(standing->mainDeckDataId)) {
    if (card->cardIndex != 1 || card->cardDataId == 0) continue;
    const auto owned = CardDataModelRepository::Instance()->GetCardDataById(card->cardDataId);
    const auto master = owned ? CardMstModelRepository::Instance()->GetByCardId(owned->cardMstId) : nullptr;
    const auto serial = master ? CardSerialMstModelRepository::Instance()->GetBySerial(master->serial) : nullptr;
    if (serial) figures.push_back(serial->prefabName);
  }
  return figures;
}

// What stands on each of the arena screen's five stands: the name of the figure, or "-".
std::vector<std::string> StandFigures() {
  const Ref<SceneObject> screen = Scenes::FindObject("/PvpController");
  if (!screen) throw Failure("The arena screen is not showing");
  std::vector<std::string> figures;
  for (int stand = 1; stand <= 5; ++stand) {
    const std::vector<Ref<SceneObject>> placed =
        screen->FindDescendant(Format("Stand{0}", stand))->FindDescendant("Cover")->Children();
    figures.push_back(placed.empty() ? "-" : placed.front()->name);
  }
  return figures;
}

// How many battle figures the arena screen holds off its stands.
int StrayFigures() {
  return seq::Count(Scenes::FindComponents<AllyUnitController>(), [](const Ref<AllyUnitController>& figure) {
    for (Ref<SceneObject> place = figure->Object(); place; place = place->Parent()) {
      if (place->name.starts_with("Stand") || place->name == "ExStand") return false;
    }
    return true;
  });
}

// "N": the stands show the party's N characters from the left, each slot's in slot order, the rest stand empty, and
// no figure is left over beside them.
void ExpectArenaStands(Client& client, Arguments& arguments) {
  const int filled = arguments.Integer();
  std::vector<std::string> wanted = ArenaPartyFigures();
  if (seq::Size(wanted) != filled) throw Failure(Format("The party has {0} characters", wanted.size()));
  wanted.resize(5, "-");
  const auto holds = [&] { return StandFigures() == wanted; };
  if (!holds()) client.RunUntil(holds, "The stands show " + str::Join(StandFigures(), " "), 2);
  if (const int stray = StrayFigures()) throw Failure(Format("{0} figures stand beside the stands", stray));
}

ArenaBattleManager& ArenaBattle() {
  const auto battle = Scenes::FindComponent<ArenaBattleManager>();
  if (!battle) throw Failure("No arena battle is running");
  return *battle;
}

// "PERCENT": every living member of the party keeps that share of its maximum HP.
void WoundParty(Client&, Arguments& arguments) {
  const int percent = arguments.Integer();
  for (const UnitRef& unit : ArenaBattle().AllyUnitManager->GetUnitList(true))
    unit->SetRemainingHp(static_cast<int>(static_cast<int64_t>(unit->MaxHp()) * percent / 100));
}

// Until the EX button would take a tap: no skill of the party running, and the battle neither loading nor in a cut-in.
void WaitForExTap(Client& client, Arguments&) {
  client.RunUntil(
      [] {
        const ArenaBattleManager& battle = ArenaBattle();
        return !battle.skillManager->isAllySkillUsedNow && (battle.NowState == BattleManager::SceneState::Move ||
                                                            battle.NowState == BattleManager::SceneState::Battle);
      },
      "The battle never paused for the EX button");
}

// The arena battle scene is loaded, as the party screen loads it, with no battle to fight.
void OpenArenaBattleUnmatched(Client& client, Arguments&) {
  PvpStartParameter::Instance()->PvpBattleDataId = 0;
  Scenes::Load("ArenaBattle");
  client.RunUntil([] { return Scenes::ActiveName() == "ArenaBattle"; }, "The arena battle did not open");
}

int64_t SumHp(const UnitList& units) {
  int64_t sum = 0;
  for (const UnitRef& unit : units) sum += unit->Hp();
  return sum;
}

// Each unit holds `hp`, its maximum raised above it where it is not, as a unit does not take an HP at its maximum or
// beyond; the states that change the maximum count, and a maximum is doubled eight times at most.
void HoldHp(const UnitList& units, int hp) {
  for (const UnitRef& unit : units) {
    for (int raised = 0; unit->MaxHp() <= hp && raised < 8; ++raised) unit->maxHp = std::max(unit->maxHp * 2, hp + 1);
    unit->SetRemainingHp(hp);
  }
}

// The last turn ends with both sides' HP adding up to the same sum, as the outcome counts it; it fails when the sums
// cannot be made alike, so that a tie tested with it is never a loss unseen.
void EndLastTurnEven(Client&, Arguments&) {
  ArenaBattleManager& battle = ArenaBattle();
  const UnitList allies = battle.AllyUnitManager->GetUnitList(true);
  const UnitList rivals = battle.EnemyUnitManager->GetUnitList(true);
  if (allies.empty() || rivals.empty()) throw Failure("A side has fallen already");
  HoldHp(allies, 1000 * seq::Size(rivals));
  HoldHp(rivals, 1000 * seq::Size(allies));
  if (SumHp(allies) != SumHp(rivals))
    throw Failure(Format("The sides' HP add up to {0} and {1}", SumHp(allies), SumHp(rivals)));
  battle.waveTurn = ArenaBattleManager::BattleTurnNum - 1;
  battle.WaveTurnIncrement();
}

const Step<Supervisor> kSteps[] = {
    {"server set arena",
     "FIELD VALUE: a field of the player's standing in the regular arena; a date-time as seconds before now", SetArena},
    {"server lose arena match",
     "the opponent that the arena matched last is gone, so that a request naming it is refused", LoseArenaMatch},
    {"expect arena deck sent", "UNITS CARDS: the last arena party saved carried that many members and card places",
     ExpectArenaDeckSent}};
const Step<Client> kClientSteps[] = {
    {"expect arena stands",
     "N: the arena screen's stands show the party's N characters from the left, and no figure beside them",
     ExpectArenaStands},
    {"wound arena party to", "PERCENT: every living member of the party keeps that share of its maximum HP",
     WoundParty},
    {"wait for the ex button", "runs frames until the arena battle's EX button would take a tap", WaitForExTap},
    {"end arena battle even", "the last turn ends with both sides' HP adding up to the same sum, or the step fails",
     EndLastTurnEven},
    {"open arena battle without a battle", "loads the arena battle's scene with no battle to fight",
     OpenArenaBattleUnmatched}};

}  // namespace
}  // namespace Lumo::Drive
