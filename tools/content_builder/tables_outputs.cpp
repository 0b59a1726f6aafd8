#include "tables_outputs.h"

#include "data/master/records/mst_record.h"
#include "server/tables.h"

namespace Lumo::Tables {

namespace {

// The lists are made where the records' tables are built, and so are the server's tables below, so that this file,
// which names every table, compiles none of their code.
template <class Record>
Output MasterOutput() {
  return {"served/Common/Asset/Masterdata", TablesOf<Record>().list, NewListOf(RecordTag<Record>())};
}

}  // namespace

std::vector<Output> AllOutputs() {
#define LUMO_OUTPUT(Name) MasterOutput<Name##Record>(),
  std::vector<Output> outputs = {LUMO_MASTER_TABLES(LUMO_OUTPUT)};
#undef LUMO_OUTPUT
  Shared<Server::ServerTables> own;
  TypeOf<Shared<Server::ServerTables>>().add(&own, "");
  for (const FieldInfo& field : TypeOf<Server::ServerTables>().fields) {
    outputs.push_back({"server_tables", field.type(), std::shared_ptr<void>(own.Pointer(), field.In(own.Get()))});
  }
  return outputs;
}

}  // namespace Lumo::Tables
