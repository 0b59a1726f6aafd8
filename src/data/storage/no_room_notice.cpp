#include "data/storage/no_room_notice.h"

#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "api/retry_manager.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "data/storage/rdb.h"
#include "data/storage/sqlite_connection.h"

namespace Lumo {
namespace {

std::vector<Callback<>> waiting;
bool isStoreRetryDue = false;

void GoOn() {
  for (const Callback<>& then : std::exchange(waiting, {})) then();
}

}  // namespace

bool IsNoRoom(int errorNumber) { return errorNumber == ENOSPC || errorNumber == EDQUOT; }

bool IsNoRoom(const std::exception& error) {
  if (const auto* database = dynamic_cast<const SQLiteException*>(&error)) return database->result == SQLITE_FULL;
  if (const auto* system = dynamic_cast<const std::system_error*>(&error)) return IsNoRoom(system->code().value());
  return false;
}

void NoRoomNotice::AfterFailedStore() {
  // The flag may not reach the disk, but the title that the notice leads to reads it from memory.
  try {
    Rdb::FlagLostFile();
  } catch (const std::exception& error) {
    Debug::LogWarning(error.what());
  }
  if (std::exchange(isStoreRetryDue, true) && RetryManager::Instance()->IsShowingDialog()) return;
  Ask(Unowned([] {
    isStoreRetryDue = false;
    LumoShell::Instance()->RestartApp();
  }));
}

void NoRoomNotice::Ask(Callback<> then) {
  waiting.push_back(std::move(then));
  // A notice already asked for is on screen or waits behind another dialog, unless a restart has dropped them all.
  if (waiting.size() > 1 && RetryManager::Instance()->IsShowingDialog()) return;
  Debug::LogWarning("The device has no room left");
  RetryManager::Instance()->ShowCustomNetworkErrorDialog(
      Localize("空き容量不足"),
      Localize("端末の空き容量が不足しています。\n空き容量を確保してから\n「リトライ」をタップしてください。"),
      Localize("リトライ"), Unowned(GoOn));
}

}  // namespace Lumo
