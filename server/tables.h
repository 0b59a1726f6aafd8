// The tables that only the server reads. Their rows are written in content/tables/ like those of the master tables.
#pragma once

#include "base/record.h"

namespace Lumo::Server {

struct ServerTables {};
LUMO_RECORD(ServerTables, void);

}  // namespace Lumo::Server
