/*
 * Reads the documents straight from the SQLite file under a data folder, without going through the
 * server. EachStoredDocument walks the rows in a fixed order and hands each to a callback, and
 * StoredDigest joins them into one string and hashes it. Equal digests before and after a call
 * therefore mean that the same documents are stored.
 */
#include "tests/server/stored_data.h"

#include <sqlite3.h>

#include <stdexcept>

#include "base/crypto.h"

namespace Lumo::Server {

void EachStoredDocument(const std::filesystem::path& dataFolder,
                        const std::function<void(uint32_t owner, std::string_view name, std::string_view body)>& take) {
  const std::string file = (dataFolder / "server" / "state.db").string();
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
  // Owned before the result is checked, since SQLite can hand back a handle that needs closing
  // even when opening fails.
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
  sqlite3_stmt* prepared = nullptr;
  if (result != SQLITE_OK || sqlite3_prepare_v2(opened, "SELECT owner, name, body FROM documents ORDER BY owner, name",
                                                -1, &prepared, nullptr) != SQLITE_OK)
    throw std::runtime_error("cannot read " + file);
  // Declared after the database so that it is finalized first: sqlite3_close refuses while a
  // statement is open.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> query(prepared, sqlite3_finalize);
  while (sqlite3_step(prepared) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 1));
    const auto* body = static_cast<const char*>(sqlite3_column_blob(prepared, 2));
    // The views point into SQLite's row and last only until the next step, so a callback must copy
    // what it keeps.
    take(static_cast<uint32_t>(sqlite3_column_int64(prepared, 0)), name ? name : "",
         std::string_view(body ? body : "", sqlite3_column_bytes(prepared, 2)));
  }
}

std::string StoredDigest(const std::filesystem::path& dataFolder) {
  std::string all;
  EachStoredDocument(dataFolder, [&](uint32_t owner, std::string_view name, std::string_view body) {
    // The length before the body keeps neighbouring rows apart: owner 7 with "299" under "letters"
    // gives "7:letters:3:299".
    all += std::to_string(owner) + ":" + std::string(name) + ":" + std::to_string(body.size()) + ":";
    all += body;
  });
  return Sha256(all);
}

}  // namespace Lumo::Server
