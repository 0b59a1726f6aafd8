// The controller of "CommonScene": the shared camera, and the background views, which it makes once and switches.
#pragma once

#include <vector>

#include "core/singleton.h"
#include "screen/background/common_background_view.h"

namespace Lumo {

class Camera;

class CommonController : public SingletonSceneAgent<CommonController> {
 public:
  // From this distance the common camera's perspective view matches the canvases, as the orthographic one does.
  static constexpr float kCameraDistance = 649.5f;
  using BgLoadType = Lumo::BgLoadType;
  using BgViewType = Lumo::BgViewType;
  using BgLoadSetting = Lumo::BgLoadSetting;
  using ViewDatas = SharedList<CommonBackgroundView::ViewData>;

  struct BgViewInstance {
    bool IsSamePrefab(const BackgroundTemplate& other) const { return prefab.name == other.name; }
    void UpdateOrder() const { Instance->SetOrder(ViewOrder); }
    void DestroyInstance() const;

    BackgroundTemplate prefab;
    Ref<CommonBackgroundView> Instance;
    bool IsEnabled = false;
    int ViewOrder = 0;
  };

  // The shared camera; null in a battle, which replaces the shared scene.
  static Ref<Camera> CommonCamera();

  Ref<Camera> commonCamera;

  ui::Node Layout();
  void RestartEventSystem();
  Routine SetupBg(BgLoadType defaultLoadType, BgLoadSetting loadSetting, std::vector<BackgroundTemplate> bgViewPrefabs,
                  ViewDatas viewDatas = {});
  Routine Setup(BgViewType viewType, BgLoadType loadType, std::vector<BackgroundTemplate> bgViewPrefabs,
                ViewDatas viewDatas = {});
  void SwapView();
  // Whether the last swap showed a view that was not showing: its pictures are first drawn in the next frame.
  bool HasShownNewView() const { return hasShownNewView; }
  void HideCurrentView(BgViewType bgViewType);
  // Keeps the backgrounds' characters from speaking in bubbles, which the tutorial's words would cover.
  void SetSpeechHushed(bool hushed);
  void ShowResumeCurrentView();
  void DestroyAllCacheBgView();
  Shared<BgViewInstance> GetCurrentSamePrefab(const BackgroundTemplate& viewPrefab) const;
  Shared<BgViewInstance> GetOrCreateViewInstance(const BackgroundTemplate& bgViewPrefab);

 private:
  Ref<SceneObject> viewParent;
  SharedList<BgViewInstance> cacheList;
  SharedList<BgViewInstance> currents;
  int sortOrder = -1;
  bool isSpeechHushed = false;
  bool hasShownNewView = false;
};

}  // namespace Lumo
