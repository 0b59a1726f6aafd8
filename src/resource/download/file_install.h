// The download of one file, from the decision to fetch it to its end: attempts, the watch for stalls, the check of
// what arrived against the entry list, and the prompt. ResourceUtil is its public face.
#pragma once

#include <map>
#include <string>

#include "engine/routine/routine.h"
#include "resource/download/fs_server.h"
#include "resource/download/resource_entry_manager.h"

namespace Lumo {

class FileInstall {
 public:
  // The installs that have started and not ended, by address.
  static const std::map<std::string, FileInstall*>& Started();
  static FileInstall* Find(const std::string& filePath);
  // Whether the content network refused the file for good (HTTP 403 on anything but a picture) since the last call.
  // The install then ends without it, and the download queue counts the refusals.
  static bool TakeRefusal(const std::string& filePath);
  // Whether the last install of the file was called off rather than ended: cleared, stopped with its routine, or left
  // without the player's account. Those who waited for it take it up again.
  static bool WasCalledOff(const std::string& filePath);
  static inline int numUsedWebInstallers = 0;
  static inline int numPeakWebInstallers = 0;

  // It counts as started from here until it ends, is cleared or is destroyed, so a stopped routine leaves nothing
  // behind. `entry` is null for a file that is only missing, not outdated.
  FileInstall(const std::string& filePath, Shared<ResourceEntryEntity> entry);
  ~FileInstall() { Clear(); }
  FileInstall(const FileInstall&) = delete;

  Routine RequestInstall();
  // Calls the install off: stops the transfer, removes what it has put in the file's place, which nothing has checked,
  // and lets RequestInstall end.
  void Clear();

  bool HasSucceeded() const { return succeeded; }
  bool IsWatched() const { return static_cast<bool>(request); }
  bool IsPrompting() const { return isPrompting; }
  // 0 between attempts, -1 after a failed one.
  float Progress() const { return request ? std::min(request->progress, 1.0f) : 0; }

 private:
  Routine Attempt();
  Routine MyWaitDataLoad();
  Routine CheckArrival(std::string local);
  // Drops the file that arrived at `local` when `why` says it is not the listed one.
  void TakeArrival(const std::string& local, const std::string& why);
  Routine AskForRoom();
  void Evaluate();
  void GiveUp(const std::string& reason);
  // Ends the install as it stands: installed, or given up for good.
  void End();
  void ReleaseRequest();

  std::string filePath;
  std::string urlPath;
  Shared<ResourceEntryEntity> entry;
  Shared<ResourceEntryRecord> listed;  // what the entry list gives of the file, if it names it
  Shared<MyMdwFsWebInstallRequest> request;
  std::string attemptUrl;  // the last attempt's address, with its token
  int retryCount = 0;
  bool isPromptDue = false;
  bool hasTransferred = false;   // an attempt began to bring the file
  bool hasRenewedToken = false;  // a refusal has had a new token asked for
  bool isNoRoom = false;
  bool isNotListedFile = false;  // what arrived is not the file that the entry list names
  bool isPrompting = false;
  bool hasEnded = false;
  bool succeeded = false;
};

}  // namespace Lumo
