// The base of every screen. It sits on a root object of the screen's scene, and its Layout() starts from Page:
//
//   ui::Node ItemListController::Layout() {
//     UseBackground("bg_room");
//     return Page(Row({FromLeft(menu).Width(300), FromRight(list).Grow()}), {View<ItemUsePopup>().As(usePopup)});
//   }
//
// The scene loader calls Initialize with the spinner up. The screen hides that and calls SceneOpenAnim when it is
// ready.
#pragma once

#include <string>
#include <vector>

#include "api/callbacks.h"
#include "data/entity/scene_code.h"
#include "engine/ui/node.h"
#include "screen/background/background_template.h"
#include "screen/scene/base_initial_data.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

class Camera;
class Canvas;
class CommonBackgroundSetterBase;
class SceneChangeAnimationView;

struct ITransitionInitialize {
  virtual ~ITransitionInitialize() = default;
  virtual void Initialize(const Shared<BaseInitialData>& data) = 0;
};

class BaseController : public Component, public ITransitionInitialize {
 public:
  // The controller of the current screen, or null. During a change it is the old one until that is unloaded.
  static Ref<BaseController> Instance();

  bool isContainHeader = true;
  bool isOrthographicCamera = true;
  bool isTutorial = false;
  Ref<SceneObject> objPopupInner;
  Ref<SceneChangeAnimationView> sceneChangeAnim;
  Ref<CommonBackgroundSetterBase> bgSetter;
  // These three count only for a screen without a bgSetter.
  std::vector<BackgroundTemplate> bgViewPrefabs;
  BgLoadType bgLoadType = BgLoadType::Keep;
  BgLoadSetting bgLoadSetting;
  std::string headeName;
  std::string explainText;
  Ref<Camera> DisposeCamera;
  Ref<Canvas> MainCanvas;
  std::vector<Ref<Canvas>> subCanvases;

  virtual void BeforeInit();
  virtual void AfterInit();
  virtual BgLoadType GetBgLoadType() const { return bgLoadType; }
  virtual BgLoadSetting GetBgLoadSetting() const { return bgLoadSetting; }
  virtual std::vector<BackgroundTemplate> GetBgPrefabs() const { return bgViewPrefabs; }
  virtual void SceneOpenAnim();
  virtual void SceneCloseAnim(Callback<> action);
  void ViewInit();

  // The first also releases the input filter and the spinner. ErrorPopup() is it as a server call's error callback.
  void OnShowErrorPopup(const Errors& errors);
  void OnShowErrorPopup(const std::string& reason, Callback<> ok = nullptr);
  OnError ErrorPopup();

 protected:
  void OnCreate() override;

  // The screen's canvas, with `content` between the header and the footer. It is invisible until SceneOpenAnim.
  // `popups` wait in the hidden holder; until one is first opened it has had no OnCreate and can start no routine.
  ui::Node Page(ui::Node content, std::vector<ui::Node> popups = {});
  // The same over the whole screen. It has a change animation only when it holds FromLeft, FromRight or PopIn parts.
  // Clear isContainHeader for a screen without the header.
  ui::Node FullPage(ui::Node content, std::vector<ui::Node> popups = {});
  // For Layout(): a painted place behind the screen, and with it the featured character of a scene code.
  void UseBackground(const std::string& picture);
  void UseBackground(const std::string& picture, SceneCode featured,
                     BackgroundTemplate view = BackgroundTemplate::Character());

 private:
  Routine StartScreen();
  void AdoptCommonCamera();
  Routine CheckResourceVersion();
};

}  // namespace Lumo
