// The input filter and the spinner. Neither counts its callers: the last call decides.
#pragma once

#include "core/singleton.h"
#include "engine/ui/node.h"

namespace Lumo {

class PopupMiniLoading;

class FilterManager : public SingletonSceneAgent<FilterManager> {
 public:
  ui::Node Layout();

  // While shown, the mask takes every touch. With a time above 0 it hides itself then, and `onClose` runs.
  void CanvasFilterView(bool value, float autoCloseTime = 5, Callback<> onClose = nullptr);
  void OffCanvasFilterDelayEndFrame();
  void DelayMethod(float waitTime, Callback<> action);
  void StopDelay();
  bool IsBlocking() const { return maskImage->IsActiveSelf(); }

  void SetActiveMiniLoading(bool isActive);
  // A call under way: the mask, which lets go by itself after five seconds, and the spinner, shown and hidden together.
  void SetWaiting(bool isWaiting);
  void SetActiveCover(bool isActive);
  bool IsActiveMiniLoading() const;
  int MiniLoadingChanges() const;

 private:
  Ref<SceneObject> maskImage;
  Ref<PopupMiniLoading> miniLoading;
  RoutineHandle delayCoroutine;
};

}  // namespace Lumo
