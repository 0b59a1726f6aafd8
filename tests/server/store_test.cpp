// The server's file of documents: its write-ahead log is copied into the file while the server runs, and a commit
// that takes money or grants what was paid for is flushed to the disk before it returns.
#include "server/frame/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

#include "api/records/gacha_records.h"
#include "api/records/user_records.h"
#include "base/files.h"
#include "data/player/records/card_records.h"
#include "server/player/inventory.h"
#include "server/player/stones.h"
#include "tests/support/server_account.h"
#include "tests/support/temporary_folder.h"

namespace Lumo {
namespace {

using namespace std::chrono_literals;

uintmax_t SizeOf(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  return error ? 0 : size;
}

void Commit(Server::Store& store, uint32_t owner, const std::string& document,
            Server::Store::Durability durability = Server::Store::Durability::Crash) {
  Server::Store::Transaction transaction(store);
  store.Write(owner, "letters", document);
  transaction.Commit(durability);
}

// While it stands, the databases opened are opened through it, and it counts the flushes of their write-ahead logs:
// SQLite's own file system, with each file's flush counted on the way.
class CountedLogFlushes {
 public:
  CountedLogFlushes() : base(sqlite3_vfs_find(nullptr)), vfs(*base) {
    current = this;
    vfs.zName = "counted-log-flushes";
    vfs.szOsFile = static_cast<int>(sizeof(File)) + base->szOsFile;
    vfs.xOpen = &Open;
    sqlite3_vfs_register(&vfs, 1);
  }
  ~CountedLogFlushes() {
    sqlite3_vfs_register(base, 1);
    sqlite3_vfs_unregister(&vfs);
    current = nullptr;
  }
  CountedLogFlushes(const CountedLogFlushes&) = delete;

  int Count() const { return flushes; }

  // A power cut as the disk would leave it: writes each of the store's two files (not the shared memory, which the
  // next start makes again) into the folder as they stood at their last flush, or as they were opened if never since.
  void WriteAsFlushed(const std::filesystem::path& from, const std::filesystem::path& into) const {
    const std::lock_guard lock(mutex);
    std::filesystem::create_directories(into);
    for (const char* name : {"state.db", "state.db-wal"}) {
      const auto found = images.find((from / name).string());
      if (found != images.end()) WriteFileAtomically(into / name, found->second);
    }
  }

 private:
  struct File {
    sqlite3_file header;
    sqlite3_file* real;
    bool isLog;
    const char* name;
  };

  static std::string Contents(sqlite3_file* real) {
    sqlite3_int64 size = 0;
    real->pMethods->xFileSize(real, &size);
    std::string bytes(static_cast<size_t>(size), '\0');
    if (size > 0) real->pMethods->xRead(real, bytes.data(), static_cast<int>(size), 0);
    return bytes;
  }

  void Keep(const File& file, bool isFlushed) {
    if (!file.name) return;
    std::string bytes = Contents(file.real);
    const std::lock_guard lock(mutex);
    if (isFlushed || !images.contains(file.name)) images[file.name] = std::move(bytes);
  }

  static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* opened, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(opened);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->isLog = (flags & SQLITE_OPEN_WAL) != 0;
    file->name = (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL)) != 0 ? name : nullptr;
    const int result = current->base->xOpen(current->base, name, file->real, flags, outFlags);
    file->header.pMethods = file->real->pMethods ? &kMethods : nullptr;
    if (result == SQLITE_OK) current->Keep(*file, false);
    return result;
  }

  static int Sync(sqlite3_file* file, int flags) {
    if (reinterpret_cast<File*>(file)->isLog) ++current->flushes;
    const int result = Real(file)->pMethods->xSync(Real(file), flags);
    if (result == SQLITE_OK) current->Keep(*reinterpret_cast<File*>(file), true);
    return result;
  }

  static constexpr sqlite3_io_methods kMethods = {
      3,
      [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
      [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), b, n, at); },
      [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
        return Real(f)->pMethods->xWrite(Real(f), b, n, at);
      },
      [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); },
      &Sync,
      [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
      [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
      [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
      [](sqlite3_file* f, int* held) { return Real(f)->pMethods->xCheckReservedLock(Real(f), held); },
      [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
      [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
      [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
      [](sqlite3_file* f, int page, int size, int extend, void volatile** at) {
        return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, at);
      },
      [](sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
      },
      [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
      [](sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); },
      [](sqlite3_file* f, sqlite3_int64 at, int n, void** page) {
        return Real(f)->pMethods->xFetch(Real(f), at, n, page);
      },
      [](sqlite3_file* f, sqlite3_int64 at, void* page) { return Real(f)->pMethods->xUnfetch(Real(f), at, page); },
  };

  static inline CountedLogFlushes* current = nullptr;
  sqlite3_vfs* base;
  sqlite3_vfs vfs;
  std::atomic<int> flushes = 0;
  mutable std::mutex mutex;                   // guards the images, which the store's copier flushes too
  std::map<std::string, std::string> images;  // by path
};

// Whether the log, read from its index (SQLite's "-shm" file, in the machine's byte order), is long enough that the
// copier was asked to copy it and not yet copied to its end: the index's header says how many frames the log holds,
// and the copy's record how many of them are in the file.
bool IsLogBeingCopied(const std::filesystem::path& index) {
  constexpr size_t kFramesAt = 16, kCopiedAt = 96, kCopyAskedFrames = 1000;
  const std::string header = ReadFile(index).value_or("").substr(0, kCopiedAt + 4);
  if (header.size() < kCopiedAt + 4) return false;
  uint32_t frames = 0, copied = 0;
  std::memcpy(&frames, header.data() + kFramesAt, sizeof frames);
  std::memcpy(&copied, header.data() + kCopiedAt, sizeof copied);
  return frames >= kCopyAskedFrames && copied < frames;
}

// A few thousand commits of 8 KB each would leave some 40 MB in the log, uncopied, were the copier to do nothing.
// Calls come in spells; between two, the copier catches up and the writer begins the log again from its start. The
// writer here never copies the log itself. A pause lasts until the copier is done, or a second: a busy machine may
// leave the copier's thread waiting for longer than a pause of a fixed length.
TEST(ServerStore, TheLogIsCopiedIntoTheFileAndBegunAgainAsTheCommitsGoOn) {
  TemporaryFolder folder;
  const auto file = folder.path / "state.db";
  const auto log = folder.path / "state.db-wal";
  Server::Store store(file, std::numeric_limits<int>::max());
  constexpr uintmax_t kBound = uintmax_t{16} << 20;
  uintmax_t longest = 0;
  for (int commit = 0; commit < 4000; ++commit) {
    Commit(store, commit % 50, std::string(8 << 10, static_cast<char>('a' + commit % 26)));
    longest = std::max(longest, SizeOf(log));
    if (commit % 50 != 49 || longest >= kBound) continue;
    const auto deadline = std::chrono::steady_clock::now() + 1s;
    while (IsLogBeingCopied(folder.path / "state.db-shm") && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
    }
  }
  EXPECT_LT(longest, kBound);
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

// A commit that must outlive a power cut has the log flushed before it returns, as `synchronous = FULL` would; the
// others leave the flush to the copy of the log into the file, and outlive a crash of the process only.
TEST(ServerStore, ACommitThatMustOutliveAPowerCutFlushesTheLogBeforeItReturns) {
  TemporaryFolder folder;
  const CountedLogFlushes flushes;
  Server::Store store(folder.path / "state.db", std::numeric_limits<int>::max());
  Commit(store, 1, "first");
  const int before = flushes.Count();
  Commit(store, 1, "paid for", Server::Store::Durability::PowerCut);
  EXPECT_EQ(flushes.Count(), before + 1);
  for (int commit = 0; commit < 5; ++commit) Commit(store, 1, "free " + std::to_string(commit));
  EXPECT_EQ(flushes.Count(), before + 1);
}

// Through the whole server: a draw that spends stones is flushed before its answer, a change of the birthday is not.
TEST(ServerStore, APaidDrawIsOnTheDiskBeforeItsAnswerAndAChangeOfBirthdayIsNot) {
  constexpr int kStandardGacha = 101;
  const CountedLogFlushes flushes;
  Server::Account account;
  // Only bought stones, so that the draw spends those.
  account.Play([](Server::Player& player) {
    Server::Stones::Add(player, 300, -Server::Stones::Balance(player).free, "bought for the test", 120);
  });
  int before = flushes.Count();
  int paidStones = -1;
  account.Play([&](Server::Player& player) {
    Server::AskAt<GachaDrawRes>(player, Endpoints::GachaDraw.path, GachaDrawReq{.gachaMstId = kStandardGacha});
    paidStones = Server::Stones::Balance(player).paid;
  });
  EXPECT_EQ(flushes.Count(), before + 1);
  EXPECT_EQ(paidStones, 0);
  before = flushes.Count();
  account.Play([](Server::Player& player) {
    Server::AskAt<UserUpdateRes>(player, Endpoints::UserUpdateBirth.path, UserUpdateReq{.month = "04", .day = "01"});
  });
  EXPECT_EQ(flushes.Count(), before);
}

// A draw paid with a gacha ticket, which the store sells in a pack, is as durable as one paid with stones: answered,
// then the power cut, the files as they stood at their last flush, the card drawn is the player's and the ticket
// spent. Before, such a draw flushed nothing, and the card was gone and the ticket back.
TEST(ServerStore, ATicketDrawAnsweredOutlivesAPowerCutWithItsCardAndWithoutItsTicket) {
  constexpr int kTicketGacha = 501, kTicket = 401;
  const CountedLogFlushes flushes;
  TemporaryFolder afterTheCut;
  uint32_t id = 0;
  int64_t drawn = 0;
  {
    Server::Account account;
    account.Play([&](Server::Player& player) {
      id = player.Id();
      ObtainedStuffs obtained;
      Server::Grant(player, {"item", kTicket, 2}, obtained);
    });
    const int before = flushes.Count();
    account.Play([&](Server::Player& player) {
      const auto answer =
          Server::AskAt<GachaDrawRes>(player, Endpoints::GachaDraw.path, GachaDrawReq{.gachaMstId = kTicketGacha});
      ASSERT_EQ(answer.CardDataList.size(), 1u);
      drawn = answer.CardDataList.front()->cardDataId;
    });
    EXPECT_EQ(flushes.Count(), before + 1);
    flushes.WriteAsFlushed(account.DataFolder() / "server", afterTheCut.path / "server");
  }
  Server::LocalServer again({.dataFolder = afterTheCut.path,
                             .contentFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "content"});
  again.Transact([&](Server::Call& call) {
    Server::Player& player = call.Find(id);
    EXPECT_EQ(Server::CountItem(player, kTicket), 1);
    EXPECT_TRUE(seq::Any(player.Rows<CardDataRecord>(), [&](const auto& card) { return card->cardDataId == drawn; }));
  });
}

}  // namespace
}  // namespace Lumo
