// "expect same player": what the client keeps of the player equals what the server holds, and what the server holds of
// the player is written down, so that a run with a fault can be compared with the same run without one.
//
// The client keeps the belongings, its record of the player and the cards' special abilities; the rest (the arenas'
// points and records, the raids and the labyrinths, missions, presents, rewards received) its screens fetch whenever
// they open. The server's documents of the player and of the world are written to player.txt in the run's folder as
// JSON, one a line, without what differs from run to run whatever was played: times, the session, the answers kept;
// and, summarised without ids (tools/drive/player_summary.h), to summary.txt, for the long roads' sweeps.
#include <sqlite3.h>

#include <fstream>
#include <iostream>
#include <regex>
#include <set>

#include "api/records/every_endpoint.h"
#include "base/format.h"
#include "base/json_message_pack.h"
#include "base/seq.h"
#include "data/master/evolution_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "data/player/user_repositories.h"
#include "server/player/rows.h"
#include "tools/drive/client.h"
#include "tools/drive/endpoint_rows.h"
#include "tools/drive/player_summary.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

// A document, packed, as JSON text: it is read as the one member of a map.
std::string AsJson(std::string_view packed) {
  std::string wrapped = "\x81\xa1";
  wrapped += 'd';
  wrapped += packed;
  return Json::TextOfMessagePack(wrapped, "d").member;
}

// Times and ids follow the clock and the order of other players' calls, not what this one did; a device change's
// code, its password's salt and hash and its token are drawn at random. A birthday is the player's choice, no time.
std::string WithoutTimes(const std::string& json) {
  static const std::regex stamp(R"re("((?!birthday")\w*(Time|time|Date|date|At|Day|day))":("[^"]*"|-?[0-9]+))re");
  static const std::regex drawn(R"re("(code|salt|passwordHash|token)":"[^"]*")re");
  return std::regex_replace(std::regex_replace(json, stamp, "\"$1\":_"), drawn, "\"$1\":_");
}

// The server's documents of the player, its own and the world's.
std::vector<Document> ServerDocuments(Supervisor& supervisor, uint32_t playerId) {
  const std::filesystem::path file = std::filesystem::path(supervisor.serverOptions.dataFolder) / "server/state.db";
  sqlite3* database = nullptr;
  if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(database);
    throw Failure("The server's state cannot be read");
  }
  std::vector<Document> documents;
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(database, "SELECT owner, name, body FROM documents WHERE owner IN (0, ?) ORDER BY owner, name", -1,
                     &query, nullptr);
  sqlite3_bind_int64(query, 1, playerId);
  while (sqlite3_step(query) == SQLITE_ROW) {
    const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
    if (IsBookkeeping(name)) continue;
    const auto* body = static_cast<const char*>(sqlite3_column_blob(query, 2));
    const std::string packed(body ? body : "", static_cast<size_t>(sqlite3_column_bytes(query, 2)));
    documents.push_back({sqlite3_column_int64(query, 0) == 0 ? "world" : "player", name, AsJson(packed)});
  }
  sqlite3_finalize(query);
  sqlite3_close(database);
  return documents;
}

std::string DocumentsText(const std::vector<Document>& documents) {
  std::string text;
  for (const Document& document : documents) {
    text += Format("{0} {1} {2}\n", document.owner, document.name, WithoutTimes(document.json));
  }
  return text;
}

// What the client keeps of the player besides the belongings, in the same words on both sides: the card serials
// that the encyclopedia holds among them.
std::string Kept(const UserDataRecord& user, const SharedList<CardSpecialAbilityDataRecord>& abilities,
                 const SharedList<PictorialDataRecord>& encyclopedia) {
  std::string text = Format("level {0}, exp {1}, money {2}, friend points {3}, cards {4}+{5}, icon {6}, symbol {7}",
                            user.level, user.exp, user.virtualMoney, user.friendPoint, user.maxCard, user.maxCardStock,
                            user.userIconMstId, user.symbolMstId);
  std::vector<std::string> rows;
  for (const auto& ability : abilities) {
    rows.push_back(Format("{0}:{1}:{2}:{3}", ability->cardDataId, ability->specialAbilityMstId,
                          ability->specialAbilityLevel, ability->openCount));
  }
  std::ranges::sort(rows);
  for (const std::string& row : rows) text += ", ability " + row;
  std::set<int> serials;
  for (const auto& row : encyclopedia) serials.insert(row->serial);
  for (const int serial : serials) text += Format(", serial {0}", serial);
  return text;
}

void ExpectSamePlayer(Supervisor& supervisor, Arguments&) {
  Step<Supervisor>::Run(supervisor, "expect same belongings");
  std::string kept;
  uint32_t playerId = 0;
  ChangePlayer(supervisor, [&](Server::Player& player) {
    kept = Kept(*player.One<UserDataRecord>(), player.Rows<CardSpecialAbilityDataRecord>(),
                player.Rows<PictorialDataRecord>());
    playerId = player.Id();
  });
  supervisor.Ask("expect kept player " + kept);
  const std::vector<Document> documents = ServerDocuments(supervisor, playerId);
  std::ofstream(supervisor.RunFile("player.txt")) << DocumentsText(documents);
  std::ofstream(supervisor.RunFile("summary.txt")) << Summary(documents, playerId);
}

const Step<Client> kExpectKeptPlayer("expect kept player",
                                     "RECORD: the client's record of the player, as `expect same player` asks of it",
                                     [](Client&, Arguments& arguments) {
                                       const auto user = UserDataModelRepository::Instance()->GetUserData();
                                       if (!user) throw Failure("The client keeps no record of the player");
                                       const std::string held = Kept(
                                           *user, CardSpecialAbilityDataModelRepository::Instance()->allRecordList(),
                                           PictorialDataModelRepository::Instance()->allRecordList());
                                       const std::string wanted = arguments.Rest();
                                       if (held != wanted)
                                         throw Failure("The client keeps " + held + " and not " + wanted);
                                     });

const Step<Supervisor> kExpectSamePlayer("expect same player",
                                         "as `expect same belongings`, with the player's record, the cards' special "
                                         "abilities and the encyclopedia's serials; writes player.txt and summary.txt",
                                         ExpectSamePlayer);

// "changing requests": as "requests", the calls so far that change the player, one a line.
const Step<Supervisor> kChangingRequests("changing requests", "prints the requests whose endpoints change the player",
                                         [](Supervisor& supervisor, Arguments&) {
                                           for (const Server::LoggedRequest& request : supervisor.Server().Requests()) {
                                             if (ChangingPaths().contains(request.path))
                                               std::cout << request.path << std::endl;
                                           }
                                         });

}  // namespace
}  // namespace Lumo::Drive
