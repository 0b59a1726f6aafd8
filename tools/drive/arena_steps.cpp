// Steps for the arena: the player's standing as the server keeps it.
#include "base/json.h"
#include "data/player/records/arena_records.h"
#include "server/player/rows.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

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

const Step<Supervisor> kSteps[] = {{"server set arena", SetArena}};

}  // namespace
}  // namespace Lumo::Drive
