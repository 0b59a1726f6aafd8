// Where the table of a record type is kept, and what identifies its rows.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"

namespace Lumo {

// The record's name with the extension in the place of "Record". A name without that word stays as it is.
std::string TableFileName(const TypeInfo& record, std::string_view extension);
std::filesystem::path DatabasePath(const TypeInfo& record);
// The table that a database file of the persistent folder holds, by its name: ItemData.db holds ItemDataRecord.
std::string TableOfDatabase(const std::filesystem::path& path);

// One column is a primary key and several are a unique index: either way a stored row replaces the one with the same
// key. A table without a key only ever gains rows.
std::vector<std::string> KeyColumns(const TypeInfo& record);

}  // namespace Lumo
