// The list on disk of calls that were started and whose answer has not been applied. After a crash,
// ErrorApiSyncManager uses it to fetch again what those calls may have changed.
#pragma once

#include "data/storage/model_repository_base.h"

namespace Lumo {

struct RecoverApiRecord : RecordBase {
  std::string url;  // the path as the endpoint spells it
};
LUMO_RECORD(RecoverApiRecord, RecordBase, url);

class RecoverApiRepository : public ModelRepositoryBase<RecoverApiRepository, RecoverApiRecord> {
 public:
  void DeleteUrl(const std::string& url);
};

struct ErrorApiSyncLogic {
  static void SetApiStart(const std::string& path);
  // Leaves a gacha draw, which its screen clears once the result is stored.
  static void SetApiClear(const std::string& path);
  static void SetApiClearManual(const std::string& path);
};

}  // namespace Lumo
