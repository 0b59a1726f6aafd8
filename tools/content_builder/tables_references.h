// Checks across rows: keys are unique, and every id names a row that exists.
#pragma once

#include "tables_text.h"

namespace Lumo::Tables {

// Throws a Mistake that names the first offending row.
void CheckReferences(const TableSet& tables);

}  // namespace Lumo::Tables
