// The files the table builder writes: one per master table and one per table of the server's own, each with the
// list its rows are packed into. Kept apart from the builder, since naming every record type is what costs a
// build its time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/strings.h"

namespace Lumo::Tables {

// A table's file, and the list that is packed into it.
struct Output {
  const char* folder;
  const TypeInfo& listType;
  std::shared_ptr<void> list;

  const TypeInfo& Record() const { return listType.element().element(); }
  std::string Name() const { return str::Replace(Record().name, "Record", ""); }
};

std::vector<Output> AllOutputs();

}  // namespace Lumo::Tables
