#include "resource/download/loading_contents_queue.h"

#include "base/seq.h"
#include "core/debug.h"
#include "core/telmo_coroutine.h"
#include "resource/download/resource_entry_manager.h"
#include "resource/resource_util.h"

namespace Lumo {

namespace {

// An install needs at least a frame, so further steps only help over files that turn out to be current.
constexpr int StepsPerFrame = 8;

}  // namespace

void LoadingContentsQueue::PushNewContents(const std::string& path) {
  if (!ResourceEntryManager::Instance()->IsResourceEntryExist(path))
    return Debug::LogWarning("! Not Exists in Resource Entry => " + path);
  if (!ResourceUtil::IsFileDownloaded(path)) LoadingStack.push_back(path);
}

void LoadingContentsQueue::PushNewContents(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) PushNewContents(path);
}

bool LoadingContentsQueue::IsContainContents(const std::string& path) const {
  return seq::Contains(LoadingStack, path);
}

void LoadingContentsQueue::ClearLoadingContents() {
  LoadingStack.clear();
  AlreadyDownLoadCount = AllContentsCount = 0;
  CurrentDownloadProgress = 0;
}

bool LoadingContentsQueue::StartLoadContents() {
  AllContentsCount = GetDownLoadFileCount();
  const bool hasStarted = PopNewDownLoadContents();
  TelmoCoroutine::Process(DownloadLoop());
  return hasStarted;
}

bool LoadingContentsQueue::PopNewDownLoadContents() {
  if (LoadingStack.empty()) return false;
  CurrentDownLoadPath = LoadingStack.back();
  LoadingStack.pop_back();
  InstallCurrent();
  return true;
}

bool LoadingContentsQueue::UpdateContents() {
  if (CurrentDownLoadPath.empty() || ResourceUtil::isDowonLoadFinished(CurrentDownLoadPath)) {
    if (!PopNewDownLoadContents()) {
      CurrentDownloadProgress = 1;
      return false;
    }
    ++AlreadyDownLoadCount;
  } else if (ResourceUtil::isRequestMissingOverLimit(CurrentDownLoadPath)) {
    Debug::Log("@@@DownLoadMissingRetry@@@" + CurrentDownLoadPath);
    ResourceUtil::ClearInstallStatus(CurrentDownLoadPath);
    InstallCurrent();
  }
  CurrentDownloadProgress = ResourceUtil::GetTargetDownloadProgress(CurrentDownLoadPath);
  return true;
}

float LoadingContentsQueue::DownLoadPercentage() const {
  return (AlreadyDownLoadCount + CurrentDownloadProgress) / static_cast<float>(AllContentsCount);
}

int64_t LoadingContentsQueue::GetDownloadFileSize() const {
  return seq::Sum(LoadingStack, [](const std::string& path) -> int64_t { return ResourceUtil::GetFileSize(path); });
}

void LoadingContentsQueue::InstallCurrent() { StartRoutine(ResourceUtil::CheckInstallCo(CurrentDownLoadPath, false)); }

Routine LoadingContentsQueue::DownloadLoop() {
  for (;; co_await NextFrame()) {
    for (int step = 0; step < StepsPerFrame; ++step) {
      if (!UpdateContents()) co_return;
    }
  }
}

}  // namespace Lumo
