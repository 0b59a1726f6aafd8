// The edit behind the "server set master TABLE KEY FIELD VALUE" steps: sets a field of the master rows with a key, and
// the server publishes the changed table as a new asset version.
#pragma once

#include "base/seq.h"
#include "server/frame/game_data.h"
#include "server/player/rows.h"
#include "tools/drive/row_fields.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {

// "KEY FIELD VALUE" for the master rows whose `key` has that value.
template <class Record, auto key>
void SetMaster(Supervisor& supervisor, Arguments& arguments) {
  supervisor.Server().EditData([&](Server::GameData& data) {
    const auto rows = seq::Select(data.Table<Record>(), [](const auto& row) { return MakeShared<Record>(*row); });
    SetField(Server::FindAll(rows, key, arguments.Integer()), arguments);
    data.SetTable(rows);
  });
}

}  // namespace Lumo::Drive
