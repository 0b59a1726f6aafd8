// Empty data folders with just enough configuration for repositories to work, and a way to fill master tables.
#pragma once

#include <string>
#include <vector>

#include "api/crypto/basic_crypto.h"
#include "base/engine_log.h"
#include "base/files.h"
#include "base/message_pack.h"
#include "core/container.h"
#include "data/storage/model_repository_base.h"
#include "data/storage/sqlite_config.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "tests/support/temporary_folder.h"

namespace Lumo {

// The bindings it makes are undone when it ends, so that a client started later in the same process finds its own.
class LocalData {
 public:
  LocalData() : boundBefore(DefaultContainer::Instance()) {
    Folders::Use(folder.path, folder.path / "packaged");
    Preferences::Reload();
    DefaultContainer::Bind<ISQLiteConfig>(MakeShared<SQLiteConfigDefault>());
    DefaultContainer::Bind<ICryptoConfig>(MakeShared<Secrets>());
    DefaultContainer::Bind<IMsgPackConfig>(MakeShared<MsgPackConfig>());
    RepositoryCore::ClearAllCaches();
  }
  LocalData(const LocalData&) = delete;
  ~LocalData() { DefaultContainer::Instance() = boundBefore; }

 private:
  struct Secrets : ICryptoConfig {
    std::string HashKey() const override { return "key"; }
    std::string HashSalt() const override { return "salt"; }
    std::string CryptoKey() const override { return "sixteen letters."; }
  };

  SimpleContainer boundBefore;
  TemporaryFolder folder;
};

// Writes a table's master file, as a download would.
template <class Record>
void InstallMaster(const std::vector<Record>& rows) {
  WriteFileAtomically(ConstModelRepositoryBase::LocalCachePath(TypeOf<Record>()),
                      EncryptPayload(PayloadKey(), AsText(MessagePack::Pack(rows))));
  RepositoryCore::ClearAllCaches();
}

// The errors logged since the last call.
inline std::vector<std::string> TakeLoggedErrors() {
  std::vector<std::string> errors;
  for (const LogEntry& entry : EngineLog::Take()) {
    if (entry.level >= LogLevel::Error) errors.push_back(entry.message);
  }
  return errors;
}

}  // namespace Lumo
