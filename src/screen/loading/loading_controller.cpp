/*
 * Drives the download queue from the loading screen and shows its progress. Initialize either asks
 * for consent or goes straight on, OnFrame then polls the queue through UpdateDownloadStatus, and
 * CompleteDownLoad leads to EndWait, which hands control back by the queue's finish callback. The
 * flag isDownloading gates the polling: it is off while the question is open and after the end.
 */
#include "screen/loading/loading_controller.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/save/pref_store_key.h"
#include "engine/scene/host.h"
#include "engine/storage/preferences.h"
#include "kits/device/device.h"
#include "resource/download/loading_contents_queue.h"
#include "resource/loader/image_loader.h"
#include "resource/resource_util.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/loading/loading_view.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_task_cleaner.h"

namespace Lumo {
namespace {

constexpr float kShortestStaySeconds = 1;

}  // namespace

ui::Node LoadingController::Layout() {
  isContainHeader = false;
  bgLoadType = BgLoadType::Clear;
  return FullPage(ui::View<LoadingView>().As(view));
}

void LoadingController::Initialize(const Shared<BaseInitialData>& data) {
  PopupManager::Instance()->SetActiveMiniLoading(false);
  view->SetUISlider(0);
  device::KeepAwake(true);
  const LoadingSceneInitData options = data ? *data.As<LoadingSceneInitData>() : LoadingSceneInitData();
  // Once set, the flag stays: a later Initialize without it does not clear it.
  isUpdateDownLoad |= options.isUpdateDownLoad;
  if (!MdwSoundMng::Instance()->GetBgm()) BgmCallLogic::PlayBgmTitle();

  // With nothing to fetch there is nothing to agree to: the popup would ask for a download of 0 bytes.
  const bool ask =
      options.isShowDownloadSizeConfirmPopup && LoadingContentsQueue::Instance()->GetDownLoadFileCount() > 0;
  // Without a question, polling begins even if StartDownload is not called below, so an empty
  // queue still reaches the finish callback.
  isDownloading = !ask;
  if (ask) {
    PopupManager::Instance()->OpenDownloadSizeConfirmPopup(LoadingContentsQueue::Instance()->GetDownloadFileSize(),
                                                           false, Method(this, &LoadingController::StartDownload));
  } else if (isUpdateDownLoad || options.isShowDownloadSizeConfirmPopup) {
    StartDownload();
  }
  SceneTaskCleaner::Instance()->Add(Method(this, &LoadingController::onExitLoading));
}

void LoadingController::AddLoadQueueNotContain(const std::string& path) {
  const Ref<LoadingContentsQueue> queue = LoadingContentsQueue::Instance();
  // Empty paths and paths already queued are dropped, so adding the same one twice fetches it
  // once.
  if (!path.empty() && !queue->IsContainContents(path)) queue->PushNewContents(path);
}

void LoadingController::StartDownload() {
  LoadingContentsQueue::Instance()->StartLoadContents();
  isDownloading = true;
}

void LoadingController::OnFrame() {
  if (isDownloading) UpdateDownloadStatus();
}

void LoadingController::UpdateDownloadStatus() {
  // Counts only frames spent downloading, not the time the player takes to answer the question.
  totalDownTime += Time::Delta();
  const Ref<LoadingContentsQueue> queue = LoadingContentsQueue::Instance();
  if (!queue->UpdateContents()) {
    // Fills the bar by hand, as the last reported progress may have been short of 1.
    view->SetUISlider(1);
    CompleteDownLoad();
  } else if (const float progress = queue->DownLoadPercentage(); !std::isnan(progress)) {
    // A NaN, such as 0 divided by 0 gives, does not get here, and the bar keeps its last value.
    view->SetUISlider(progress);
  }
}

void LoadingController::CompleteDownLoad() {
  // Cleared first, so that the next frame does not finish the download a second time.
  isDownloading = false;
  device::KeepAwake(false);
  ResourceUtil::ClearRequestMissingTimer();
  if (isUpdateDownLoad) Preferences::SetInt(PrefStoreKey::NoCachedData, CommonConst::iCached);
  StartRoutine(EndWait());
}

Routine LoadingController::EndWait() {
  // A download of 0.3 seconds waits another 0.7 before the callback; one of 2.5 seconds does not
  // wait.
  if (isUpdateDownLoad && totalDownTime < kShortestStaySeconds) co_await Seconds(kShortestStaySeconds - totalDownTime);
  LoadingContentsQueue::Instance()->LoadincFinishCallBack();
}

void LoadingController::onExitLoading() {
  const Ref<ImageLoader> loader = ImageLoader::Instance();
  for (const std::string& path : view->LoadingImageList()) {
    // Unloads just those pictures of this view that were still in the loader's list.
    if (seq::Remove(loader->LoadingImagePathList(), path)) loader->UnloadCachedSprite(path);
  }
}

}  // namespace Lumo
