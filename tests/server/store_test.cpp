// The server's file of documents: its write-ahead log is copied into the file while the server runs.
#include "server/frame/store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <thread>

#include "tests/support/temporary_folder.h"

namespace Lumo {
namespace {

using namespace std::chrono_literals;

uintmax_t SizeOf(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  return error ? 0 : size;
}

void Commit(Server::Store& store, uint32_t owner, const std::string& document) {
  Server::Store::Transaction transaction(store);
  store.Write(owner, "letters", document);
  transaction.Commit();
}

// A few thousand commits of 8 KB each would leave some 40 MB in the log, uncopied, were the copier to do nothing.
// Calls come in spells; between two, the copier catches up and the writer begins the log again from its start. The
// writer here never copies the log itself.
TEST(ServerStore, TheLogIsCopiedIntoTheFileAndBegunAgainAsTheCommitsGoOn) {
  TemporaryFolder folder;
  const auto file = folder.path / "state.db";
  const auto log = folder.path / "state.db-wal";
  Server::Store store(file, std::numeric_limits<int>::max());
  uintmax_t longest = 0;
  for (int commit = 0; commit < 4000; ++commit) {
    Commit(store, commit % 50, std::string(8 << 10, static_cast<char>('a' + commit % 26)));
    longest = std::max(longest, SizeOf(log));
    if (commit % 50 == 49) std::this_thread::sleep_for(20ms);
  }
  EXPECT_LT(longest, uintmax_t{16} << 20);
  // The file itself holds the documents: 50 of 8 KB.
  EXPECT_GT(SizeOf(file), uintmax_t{400} << 10);
  EXPECT_EQ(store.Read(49, "letters"), std::string(8 << 10, static_cast<char>('a' + 3999 % 26)));
}

// Commits without a pause never leave the writer a log copied to its end: the copier then holds the writer for the
// little written meanwhile, and the log stays short all the same.
TEST(ServerStore, CommitsWithoutAPauseKeepTheLogShort) {
  TemporaryFolder folder;
  const auto log = folder.path / "state.db-wal";
  Server::Store store(folder.path / "state.db");
  uintmax_t longest = 0;
  for (int commit = 0; commit < 4000; ++commit) {
    Commit(store, commit % 50, std::string(8 << 10, 'x'));
    longest = std::max(longest, SizeOf(log));
  }
  EXPECT_LT(longest, uintmax_t{16} << 20);
}

// What was committed survives the store's end and is read again by the next, the log copied and gone.
TEST(ServerStore, ADocumentCommittedIsReadAfterTheStoreIsOpenedAgain) {
  TemporaryFolder folder;
  const auto file = folder.path / "state.db";
  {
    Server::Store store(file);
    for (int commit = 0; commit < 300; ++commit) Commit(store, 7, std::to_string(commit));
  }
  EXPECT_EQ(SizeOf(folder.path / "state.db-wal"), 0u);
  Server::Store again(file);
  EXPECT_EQ(again.Read(7, "letters"), "299");
  EXPECT_EQ(again.Read(8, "letters"), std::nullopt);
}

}  // namespace
}  // namespace Lumo
