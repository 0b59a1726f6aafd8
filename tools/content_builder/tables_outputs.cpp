#include "tables_outputs.h"

#include "data/master/records/mst_record.h"
#include "server/tables.h"

namespace Lumo::Tables {

namespace {

template <class Record>
Output MasterOutput() {
  return {"served/Common/Asset/Masterdata", TypeOf<SharedList<Record>>(),
          std::shared_ptr<void>(new SharedList<Record>())};
}

}  // namespace

std::vector<Output> AllOutputs() {
#define LUMO_OUTPUT(Name) MasterOutput<Name##Record>(),
  std::vector<Output> outputs = {LUMO_MASTER_TABLES(LUMO_OUTPUT)};
#undef LUMO_OUTPUT
  const auto own = std::make_shared<Server::ServerTables>();
  for (const FieldInfo& field : TypeOf<Server::ServerTables>().fields) {
    outputs.push_back({"server_tables", field.type(), std::shared_ptr<void>(own, field.In(own.get()))});
  }
  return outputs;
}

}  // namespace Lumo::Tables
