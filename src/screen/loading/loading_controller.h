// The "Loading" screen: downloads what another screen has queued, then runs the queue's finish callback.
#pragma once

#include "screen/scene/base_controller.h"

namespace Lumo {

class LoadingView;

struct LoadingSceneInitData : BaseInitialData {
  // Starts the queue, stays up for at least a second, and marks the cache as filled.
  bool isUpdateDownLoad = false;
  bool isFullDownLoadPopup = false;
  // The download starts when the confirmation closes.
  bool isShowDownloadSizeConfirmPopup = false;
};

class LoadingController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  static void AddLoadQueueNotContain(const std::string& path);

 private:
  void OnFrame() override;
  void StartDownload();
  void UpdateDownloadStatus();
  void CompleteDownLoad();
  Routine EndWait();
  void onExitLoading();

  Ref<LoadingView> view;
  bool isDownloading = false;
  bool isUpdateDownLoad = false;
  float totalDownTime = 0;
};

}  // namespace Lumo
