#include "resource/download/loading_contents_queue.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "core/telmo_coroutine.h"
#include "resource/download/file_install.h"
#include "resource/download/resource_entry_manager.h"
#include "resource/resource_util.h"
#include "screen/popup/popup_manager.h"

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
  isAbandoned = isAsking = false;
  LoadingStack.clear();
  AlreadyDownLoadCount = AllContentsCount = 0;
  CurrentDownloadProgress = 0;
}

bool LoadingContentsQueue::StartLoadContents() {
  isAbandoned = isAsking = false;
  AllContentsCount = GetDownLoadFileCount();
  const bool hasStarted = PopNewDownLoadContents();
  TelmoCoroutine::Process(DownloadLoop());
  return hasStarted;
}

bool LoadingContentsQueue::PopNewDownLoadContents() {
  if (LoadingStack.empty()) return false;
  CurrentDownLoadPath = LoadingStack.back();
  LoadingStack.pop_back();
  refusedAttempts = 0;
  InstallCurrent();
  return true;
}

bool LoadingContentsQueue::UpdateContents() {
  if (isAbandoned || isAsking) return true;
  if (CurrentDownLoadPath.empty() || ResourceUtil::isDowonLoadFinished(CurrentDownLoadPath)) {
    if (!PopNewDownLoadContents()) {
      CurrentDownloadProgress = 1;
      return false;
    }
    ++AlreadyDownLoadCount;
  } else if (FileInstall::TakeRefusal(CurrentDownLoadPath)) {
    AfterRefusal();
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

void LoadingContentsQueue::InstallCurrent() {
  FileInstall::TakeRefusal(CurrentDownLoadPath);  // one that came before counts for nothing here
  StartRoutine(ResourceUtil::CheckInstallCo(CurrentDownLoadPath, false));
}

// Left alone, a refused file would count as missing and be asked for again every ten seconds for good, behind a bar
// that never moves.
void LoadingContentsQueue::AfterRefusal() {
  if (++refusedAttempts <= CommonConst::BACKGROUND_RETRY_NUM) return InstallCurrent();
  AskAfterRefusals();
}

void LoadingContentsQueue::AskAfterRefusals() {
  Debug::Log("RetryPopUp");
  isAsking = true;
  const auto retry = [this] {
    isAsking = false;
    refusedAttempts = 0;
    InstallCurrent();
  };
  const auto toTitle = [this] {
    isAsking = false;
    isAbandoned = true;
    LumoShell::Instance()->RestartApp();
  };
  PopupManager::Instance()->OpenPopupOkNo(
      EnumPopupType::NoCloseButton,
      Localize("ファイルをダウンロードできませんでした。\nしばらく経ってから再度お試しください。"),
      Localize("ダウンロードエラー"), Guard(retry), Guard(toTitle), nullptr, Localize("リトライ"),
      Localize("タイトルへ"));
}

Routine LoadingContentsQueue::DownloadLoop() {
  for (; !isAbandoned; co_await NextFrame()) {
    for (int step = 0; step < StepsPerFrame; ++step) {
      if (!UpdateContents()) co_return;
    }
  }
}

}  // namespace Lumo
