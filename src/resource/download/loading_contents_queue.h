// Downloads a batch of files one after another, the one pushed last first, and reports the progress.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"

namespace Lumo {

class LoadingContentsQueue : public Telmo::SingletonSceneAgent<LoadingContentsQueue> {
 public:
  std::vector<std::string> LoadingStack;
  std::string CurrentDownLoadPath;
  float CurrentDownloadProgress = 0;
  int AllContentsCount = 0;
  int AlreadyDownLoadCount = 0;
  // Run by the loading screen, after the screen that set it has gone: make it Unowned.
  Callback<> LoadincFinishCallBack;

  // Only listed files that are not current are queued.
  void PushNewContents(const std::string& path);
  void PushNewContents(const std::vector<std::string>& paths);
  bool IsContainContents(const std::string& path) const;
  void ClearLoadingContents();
  void SetLoadincFinishCallBack(Callback<> callback) { LoadincFinishCallBack = std::move(callback); }

  bool StartLoadContents();
  bool PopNewDownLoadContents();
  // One step, which may be taken any number of times a frame. False when all files are done.
  bool UpdateContents();

  // From 0 to 1; not finite for an empty batch.
  float DownLoadPercentage() const;
  int GetDownLoadFileCount() const { return static_cast<int>(LoadingStack.size()); }
  int64_t GetDownloadFileSize() const;

 private:
  void InstallCurrent();
  // A file refused for good is tried as often as a failed download is, and then the player is asked.
  void AfterRefusal();
  void AskAfterRefusals();
  Routine DownloadLoop();

  int refusedAttempts = 0;
  bool isAsking = false;
  // The player went back to the title: nothing more is downloaded, and the batch never counts as done.
  bool isAbandoned = false;
};

}  // namespace Lumo
