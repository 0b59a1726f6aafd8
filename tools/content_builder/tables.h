// Turns the table text under content/tables/ into one plain MessagePack file per table. The server enciphers the
// master files with its own key when it serves them.
#pragma once

#include <filesystem>
#include <vector>

#include "tables_text.h"

namespace Lumo {

// Writes every master table, with rows or without, to served/Common/Asset/Masterdata/ and the server's own tables to
// server_tables/. Gives the files that rows name, for the caller to check. Throws a Tables::Mistake.
std::vector<Tables::NeededFile> BuildTables(const std::filesystem::path& tablesDir,
                                            const std::filesystem::path& outDir);

}  // namespace Lumo
