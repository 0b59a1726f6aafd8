/*
 * Switches the backgrounds behind the screens and keeps the views it has made for reuse. SetupBg
 * drives a change: Setup marks the old views of one type as unwanted and prepares the requested
 * ones, then SwapView shows and closes them together, so unless the load type is Clear the old
 * picture stays up until the new one is ready. IsEnabled carries that decision from Setup to
 * SwapView. cacheList holds the views until DestroyAllCacheBgView, while currents holds those in
 * use, so a closed view leaves only currents.
 */
#include "screen/scene/common_controller.h"

#include "base/seq.h"
#include "engine/render/camera.h"
#include "engine/routine/wait_marks.h"
#include "engine/ui/pointer.h"

namespace Lumo {
namespace {

// The end of a routine that a view runs for the set-up, seen in the frame it comes: the set-up runs on its caller's
// routine, which steps before the view's, so it looks again once every routine has stepped.
class ViewSetUpEnd : public Wait {
 public:
  explicit ViewSetUpEnd(RoutineHandle running) : running(std::move(running)) {}
  bool IsOver() override { return !running.IsRunning(); }
  bool EndsAfterDrawing() const override { return true; }

 private:
  RoutineHandle running;
};

}  // namespace

void CommonController::BgViewInstance::DestroyInstance() const {
  if (Instance) Instance->Object()->Destroy();
}

Ref<Camera> CommonController::CommonCamera() { return HasInstance() ? Instance()->commonCamera : nullptr; }

void CommonController::RestartEventSystem() {
  Pointer::SetEnabled(false);
  Pointer::SetEnabled(true);
}

Routine CommonController::SetupBg(BgLoadType defaultLoadType, BgLoadSetting loadSetting,
                                  std::vector<BackgroundTemplate> bgViewPrefabs, ViewDatas viewDatas) {
  const Ref<CommonController> self = this;
  const auto orDefault = [&](BgLoadType type) { return type == BgLoadType::None ? defaultLoadType : type; };
  // The count runs on through both Setup calls: with one screen view and one character to load,
  // they get orders 0 and 1.
  sortOrder = -1;
  // This runs on the caller, and a battle may replace the shared scene meanwhile: each step looks at `self` after its
  // waits. Awaited in place, a step's end is seen in the frame it comes.
  co_await Setup(BgViewType::Screen, orDefault(loadSetting.screenLoadType), bgViewPrefabs, viewDatas);
  if (self) co_await Setup(BgViewType::Character, orDefault(loadSetting.characterLoadType), bgViewPrefabs, viewDatas);
  if (self) SwapView();
}

Routine CommonController::Setup(BgViewType viewType, BgLoadType loadType, std::vector<BackgroundTemplate> bgViewPrefabs,
                                ViewDatas viewDatas) {
  const Ref<CommonController> self = this;
  // Kept views stay enabled here, so SwapView shows them again instead of closing them.
  if (loadType == BgLoadType::None || loadType == BgLoadType::Keep) co_return;
  for (const auto& view : seq::Where(currents, [&](const auto& view) { return view->prefab.ViewType == viewType; })) {
    view->IsEnabled = false;
    if (loadType == BgLoadType::Clear && view->Instance) StartRoutine(view->Instance->Close());
    // Clear, or a view whose object is gone, ends the listing at once. Otherwise the entry stays,
    // so that the loop below can enable it again if the same prefab is asked for, and SwapView can
    // close it if not.
    if (loadType == BgLoadType::Clear || !view->Instance) seq::Remove(currents, view);
  }
  if (loadType == BgLoadType::Clear) co_return;

  const WaitMarks::Working working(viewType == BgViewType::Screen ? "the screen's picture" : "the screen's character");
  const auto viewData = seq::Find(viewDatas, [&](const auto& data) { return data->ViewType == viewType; });
  for (const BackgroundTemplate& prefab : bgViewPrefabs) {
    if (prefab.ViewType != viewType) continue;
    Shared<BgViewInstance> view = GetCurrentSamePrefab(prefab);
    if (!view) {
      view = GetOrCreateViewInstance(prefab);
      view->Instance->SetCanvasEnabled(false);
      // A cached view outside currents misses SetSpeechHushed, so it is told the present state as
      // it joins.
      view->Instance->Hush(isSpeechHushed);
      currents.push_back(view);
    }
    view->IsEnabled = true;
    view->ViewOrder = ++sortOrder;
    // The view runs its own set-up, which ends with it.
    co_await ViewSetUpEnd(view->Instance->StartRoutine(view->Instance->SetupView(viewData)));
    if (!self) co_return;
  }
}

void CommonController::SwapView() {
  hasShownNewView = false;
  for (const auto& view : currents) {
    if (!view->Instance) continue;
    if (view->IsEnabled) {
      view->UpdateOrder();
      // This has to be asked before Show starts below, or a new view could pass for one already
      // showing.
      hasShownNewView |= !view->Instance->IsShowing();
    }
    StartRoutine(view->IsEnabled ? view->Instance->Show() : view->Instance->Close());
  }
  std::erase_if(currents, [](const auto& view) { return !view->IsEnabled; });
}

// Hidden views stay in currents and enabled, which lets ShowResumeCurrentView bring them back.
void CommonController::HideCurrentView(BgViewType bgViewType) {
  for (const auto& view : currents) {
    if (view->Instance && view->prefab.ViewType == bgViewType) StartRoutine(view->Instance->Hide());
  }
}

void CommonController::SetSpeechHushed(bool hushed) {
  isSpeechHushed = hushed;
  for (const auto& view : currents) {
    if (view->Instance) view->Instance->Hush(hushed);
  }
}

void CommonController::ShowResumeCurrentView() {
  for (const auto& view : currents) {
    if (view->Instance && !view->Instance->IsShowing()) StartRoutine(view->Instance->Show());
  }
}

void CommonController::DestroyAllCacheBgView() {
  StopAllRoutines();  // They run the views' own code.
  // The entries of currents all came from cacheList, so this walk reaches them too, newest first.
  for (auto view = cacheList.rbegin(); view != cacheList.rend(); ++view) {
    if ((*view)->IsEnabled && (*view)->Instance) (*view)->Instance->CloseImmediate();
    (*view)->DestroyInstance();
  }
  cacheList.clear();
  currents.clear();
}

// The match is by name alone: a template whose name is already listed gets the existing view, even
// if its other fields differ.
Shared<CommonController::BgViewInstance> CommonController::GetCurrentSamePrefab(
    const BackgroundTemplate& viewPrefab) const {
  return seq::Find(currents, [&](const auto& view) { return view->IsSamePrefab(viewPrefab); });
}

Shared<CommonController::BgViewInstance> CommonController::GetOrCreateViewInstance(
    const BackgroundTemplate& bgViewPrefab) {
  if (!bgViewPrefab.node) return nullptr;
  Shared<BgViewInstance> view =
      seq::Find(cacheList, [&](const auto& cached) { return cached->IsSamePrefab(bgViewPrefab); });
  if (!view) view = cacheList.emplace_back(MakeShared<BgViewInstance>(BgViewInstance{.prefab = bgViewPrefab}));
  // An entry can outlast its view; a new view is then made in the same entry.
  if (!view->Instance) {
    view->Instance = Instantiate<CommonBackgroundView>(bgViewPrefab.node, viewParent);
    view->Instance->SetCanvasEnabled(false);
  }
  return view;
}

}  // namespace Lumo
