// The object that exists before the first scene: it brings in the shared scene, starts the first screen, and holds
// flags that several features share.
#pragma once

#include <deque>
#include <string>

#include "core/singleton.h"

namespace Lumo {

class BaseController;

class CommonSystemInit : public SingletonSceneAgent<CommonSystemInit> {
 public:
  bool IsEndCommonSceneInitialize = false;

  // What the scenario's loading screen is to open and to download.
  std::deque<std::string> tesselOpenSceneNameQueue;
  std::deque<std::string> tesselPreDownLoadFileQueue;
  int64_t GetPreDownLoadFileSize() const;

  // A failed download sets the first, clears the second, and waits until the player's answer has set the second again.
  bool networkErrorFlg = false;
  bool waitRetryConfirm = false;

  // The display's shape, as the splash screen has classified it.
  bool isDeviceiPhoneX = false;
  bool isDeviceiPad = false;
  bool isDeviceiPad11 = false;
  bool isDeviceLarge = false;
  bool isDevicePixel3XL = false;

  // The native size, stored once by the title screen.
  int highResolutionWidth = 0;
  int highResolutionHeight = 0;
  bool isSavedHighResolutionSize = false;

 protected:
  void OnFirstFrame() override;

 private:
  void OnFrame() override;
  Routine LoadCommonScene();
  Routine LoadCommonResources();
  Routine BaseControllerInit(std::string sceneName);
  void OnRetryAccepted();

  bool retryDialogLock = false;
};

struct GameSystemInitSystem {
  static void BeforeSceneLoadRuntimeMethod();

  // The screen at start, in pixels.
  static inline float trueWidth = 0;
  static inline float trueHeight = 0;
};

}  // namespace Lumo
