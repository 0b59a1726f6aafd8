// A character on a menu screen. The view is square and holds the whole figure, with the face about a quarter from the
// top; make it larger than the screen to show the figure from the knees up. Lip sync is a module on the same object:
//
//   ui::View<OutgameRichSpineView>().With<OutgameRichSpineVoiceLipSync>().As(richSpineView).Size(1100, 1100)
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Lumo {

class RichSpineView;

class IRichSpineViewModule : public Component {
 public:
  virtual void Initialize() = 0;
};

class OutgameRichSpineView : public Component {
 public:
  struct ViewData {
    ViewData(std::string assetName, bool isAutoRemove);
    ViewData(std::string bundleName, std::string assetName, bool isAutoRemove);

    std::string BundleName;
    std::string AssetName;
    bool IsAutoRemove;  // The bundle may be unloaded at the next change of screen.
  };

  static constexpr float defaultFadeTime = 0.15f;

  Ref<RichSpineView> spineView;

  ui::Node Layout();
  // Call it before the first SetUpView.
  void Initialize();

  // Fades the last character out and shows the next. With `isCache` its skeleton stays in the pool.
  Routine SetUpView(ViewData data, bool isCache = false);
  // After a failed load it waits on, until a later one succeeds.
  Routine WaitLoading();

  // At once when a character is shown, or else right after the next load.
  void ReserveFadeIn(float fadeTime = defaultFadeTime);
  void ReservePlayPreset(const std::string& name);
  void RemoveReservation();

  void FadeIn(float fadeTime = defaultFadeTime);
  void FadeOut(float fadeTime = defaultFadeTime);
  Routine FadeInAsync(float fadeTime = defaultFadeTime);
  Routine FadeOutAsync(float fadeTime = defaultFadeTime);
  void PlayPreset(const std::string& name);
  void PlayDefaultPreset();
  void ChangeLipMove(bool isMove);

  void RemoveModel(float fadeTime = defaultFadeTime);
  void RemoveModelImmediate();
  Routine RemoveModelAsync(float fadeTime = defaultFadeTime);

 private:
  static constexpr float reservedFadeDefault = -1;

  Routine GenerateModel(ViewData data, bool isCache);
  void KeepBundleWithModel(const std::string& bundleName);

  bool isInitialized = false;
  float reservedFade = reservedFadeDefault;
  std::string reservedPreset;
};

}  // namespace Lumo
