// Steps for the challenge cup and the limited arena: the player's season as the server keeps it, and the cup's rules.
#include "base/format.h"
#include "base/json.h"
#include "base/seq.h"
#include "data/master/records/challenge_cup.h"
#include "data/master/records/limited_arena.h"
#include "data/player/records/card_records.h"
#include "data/player/records/challenge_cup_records.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/limited_arena_records.h"
#include "engine/scene/scenes.h"
#include "outgame/arena/challenge_cup_reward_list_view.h"
#include "outgame/arena/pvp_opponent_select_view.h"
#include "server/player/decks.h"
#include "server/player/rows.h"
#include "tools/drive/client.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

// A field of a record from "FIELD VALUE": VALUE is JSON, and a date-time is the number of seconds before now.
template <class Record>
void SetRecordField(Server::Player& player, Record& record, Arguments& arguments) {
  const FieldInfo* field = TypeOf<Record>().Field(arguments.Word());
  if (!field) throw Failure("There is no such field of the season");
  std::string value = arguments.Rest();
  if (field->type().kind == TypeKind::DateTime) {
    *static_cast<DateTime*>(field->In(&record)) = player.Now().AddSeconds(-std::stod(value));
    return;
  }
  if (field->type().kind == TypeKind::String) value = Json::Write(value);
  Json::ReadValue(field->type(), field->In(&record), value);
}

// "FIELD VALUE": the player's season in the first cup, such as `consecutiveVictories 2`.
void SetCup(Supervisor& supervisor, Arguments& arguments) {
  ChangePlayer(supervisor, [&](Server::Player& player) {
    const auto season = Server::FindOrAdd(player, &ChallengeCupUserSeasonDataRecord::challengeCupMstId, 1);
    SetRecordField(player, *season, arguments);
  });
}

// "N": the running cup's cost cap.
void SetCupCostCap(Supervisor& supervisor, Arguments& arguments) {
  const int cap = arguments.Integer();
  supervisor.Server().EditData([&](Server::GameData& data) {
    const auto rows = seq::Select(data.Table<ChallengeCupRuleMstRecord>(),
                                  [](const auto& row) { return MakeShared<ChallengeCupRuleMstRecord>(*row); });
    for (const auto& row : rows) {
      if (row->ruleType == "LESS_COST") row->value = cap;
    }
    data.SetTable(rows);
  });
}

// "FIELD VALUE": the player's season in the first limited arena, such as `userId 0` for one who takes no part.
void SetLimitedArena(Supervisor& supervisor, Arguments& arguments) {
  ChangePlayer(supervisor, [&](Server::Player& player) {
    const auto season = Server::FindOrAdd(player, &LimitedArenaUserSeasonDataRecord::limitedArenaMstId, 1);
    SetRecordField(player, *season, arguments);
  });
}

// "N...": the points that a win would bring, on each opponent that the choice shows, from the top.
void ExpectEstimates(Client&, Arguments& arguments) {
  std::vector<int> expected;
  while (!arguments.AtEnd()) expected.push_back(arguments.Integer());
  std::vector<int> shown;
  for (const auto& element : Scenes::FindComponents<PvpOpponentSelectViewElement>()) {
    if (element->Object()->IsActiveInHierarchy()) shown.push_back(element->Data().EstimationWinPoint);
  }
  if (shown != expected) throw Failure("The opponents promise " + Json::Write(shown));
}

// "FIELD VALUE": every limited-arena battle the player has, such as `status 2` for battles fought.
void SetLimitedArenaBattles(Supervisor& supervisor, Arguments& arguments) {
  ChangePlayer(supervisor, [&](Server::Player& player) {
    const auto& battles = player.Rows<LimitedArenaBattleDataRecord>();
    if (battles.empty()) throw Failure("The player has no limited-arena battle");
    const std::string field = arguments.Word(), value = arguments.Rest();
    for (const auto& battle : battles) {
      Arguments one(field + " " + value + " ");
      SetRecordField(player, *battle, one);
    }
  });
}

// "offence|defence N": that many parties of the side, each with the characters of the player's first party; the
// others are emptied.
void FillLimitedArenaParties(Supervisor& supervisor, Arguments& arguments) {
  const std::string side = arguments.Word();
  const int count = arguments.Integer();
  ChangePlayer(supervisor, [&](Server::Player& player) {
    const auto first = Server::Require(seq::Find(player.Rows<DeckDataRecord>(), [](const auto& deck) {
      return deck->type == "normal" && deck->deckIndex == 1;
    }));
    for (int index = 1; index <= 3; ++index) {
      const auto deck = Server::FindOrAddDeck(player, side, index, 5, 1);
      for (const auto& slot : Server::CardsOf(player, first->deckDataId)) {
        if (slot->cardIndex != 1) continue;
        const auto card =
            index <= count ? Server::FindOwn(player, &CardDataRecord::cardDataId, slot->cardDataId) : nullptr;
        Server::PlaceCard(player, deck->deckDataId, slot->deckIndex, 1, card);
      }
    }
  });
}

// "N": the player's cup matches that the server holds unfought, listed or matched: once a battle is over, none is
// left but the opponents that the client still shows.
void ExpectUnfoughtCupMatches(Supervisor& supervisor, Arguments& arguments) {
  constexpr int kListed = 0, kMatched = 1;
  const int expected = arguments.Integer();
  int unfought = 0;
  ChangePlayer(supervisor, [&](Server::Player& player) {
    unfought = seq::Count(player.Rows<ChallengeCupBattleData>(),
                          [](const auto& match) { return match->status == kListed || match->status == kMatched; });
  });
  if (unfought != expected) throw Failure("The server holds " + std::to_string(unfought) + " unfought cup matches");
}

// "WIN LOSE": the record of the player's season in the first limited arena that the server holds, with no battle of
// it left under way: for a battle given up where no screen of the arena shows the record any more.
void ExpectLimitedArenaRecord(Supervisor& supervisor, Arguments& arguments) {
  constexpr int kInBattle = 1;
  const int win = arguments.Integer();
  const int lose = arguments.Integer();
  std::string held;
  ChangePlayer(supervisor, [&](Server::Player& player) {
    const auto season = Server::FindOwn(player, &LimitedArenaUserSeasonDataRecord::limitedArenaMstId, 1);
    const int underWay = seq::Count(player.Rows<LimitedArenaBattleDataRecord>(), [](const auto& battle) {
      return battle->limitedArenaMstId == 1 && battle->status == kInBattle;
    });
    if (!season || season->win != win || season->lose != lose || underWay != 0)
      held = Format("{0} won, {1} lost, {2} under way", season ? season->win : 0, season ? season->lose : 0, underWay);
  });
  if (!held.empty()) throw Failure("The server's limited arena season holds " + held);
}

// "N...": the point thresholds that the cup's reward list shows as reached, in its order.
void ExpectReached(Client&, Arguments& arguments) {
  std::vector<int> expected;
  while (!arguments.AtEnd()) expected.push_back(arguments.Integer());
  std::vector<int> reached;
  for (const auto& row : Scenes::FindComponents<ChallengeCupRewardEle>()) {
    const auto& shown = row->Shown();
    if (row->Object()->IsActiveInHierarchy() && shown.iType == 0 && shown.isClear)
      reached.push_back(shown.iArenaBorder);
  }
  if (reached != expected) throw Failure("The list marks " + Json::Write(reached) + " as reached");
}

const Step<Client> kClientSteps[] = {
    {"expect estimates", "N...: the points that a win would bring on each opponent of the cup's choice",
     ExpectEstimates},
    {"expect reached points", "N...: the thresholds that the cup's reward list marks as reached", ExpectReached}};

const Step<Supervisor> kSteps[] = {
    {"server set cup cost cap", "N: the running cup's cost cap", SetCupCostCap},
    {"server set cup", "FIELD VALUE: the player's season in the first cup; a date-time as seconds before now", SetCup},
    {"server set limited arena",
     "FIELD VALUE: the player's season in the first limited arena; `userId 0` takes no part", SetLimitedArena},
    {"server set limited arena battles", "FIELD VALUE: a field of every limited-arena battle of the player",
     SetLimitedArenaBattles},
    {"server fill limited arena",
     "offence|defence N: N parties of that side with the first party's characters, the others emptied",
     FillLimitedArenaParties},
    {"expect unfought cup matches",
     "N: the server holds N of the player's cup matches listed or matched and not fought", ExpectUnfoughtCupMatches},
    {"expect limited arena record",
     "WIN LOSE: the player's season in the first limited arena holds that record, and no battle under way",
     ExpectLimitedArenaRecord}};

}  // namespace
}  // namespace Lumo::Drive
