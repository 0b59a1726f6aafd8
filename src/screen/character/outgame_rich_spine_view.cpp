/*
 * Runs the life of one character on a menu screen: fade out the old, load the next, then apply
 * what was reserved meanwhile. SetUpView drives this, while drawing, fading and playing are left
 * to the inner RichSpineView. Fades and presets asked for before the load is done are stored and
 * used once by GenerateModel. Initialize must come first, since it prepares the modules and the
 * inner view.
 */
#include "screen/character/outgame_rich_spine_view.h"

#include "core/debug.h"
#include "screen/character/rich_spine_bundle_loader.h"
#include "screen/character/rich_spine_player.h"
#include "screen/character/rich_spine_view.h"

namespace Lumo {

OutgameRichSpineView::ViewData::ViewData(std::string assetName, bool isAutoRemove)
    : ViewData(CharacterBundleName(assetName), assetName, isAutoRemove) {}

OutgameRichSpineView::ViewData::ViewData(std::string bundleName, std::string assetName, bool isAutoRemove)
    : BundleName(std::move(bundleName)), AssetName(std::move(assetName)), IsAutoRemove(isAutoRemove) {}

void OutgameRichSpineView::Initialize() {
  // Later calls do nothing, so the modules are set up once.
  if (std::exchange(isInitialized, true)) return;
  for (const auto& module : Object()->GetComponents<IRichSpineViewModule>()) module->Initialize();
  spineView->Initialize();
}

Routine OutgameRichSpineView::SetUpView(ViewData data, bool isCache) {
  const Ref<OutgameRichSpineView> self = this;  // The routine may run on a host that outlives the view.
  co_await RemoveModelAsync(defaultFadeTime);
  if (self) co_await GenerateModel(data, isCache);
}

Routine OutgameRichSpineView::GenerateModel(ViewData data, bool isCache) {
  // A reference of the routine's own: after the wait it can be tested without touching a member of
  // a view that may be gone.
  const Ref<RichSpineView> view = spineView;
  co_await view->SetupModel(data.AssetName, isCache);
  // A figure removed while it was on its way was not wanted any more.
  if (!view || view->IsReservedRemoveModel) co_return;
  // Leaves before RemoveReservation, so the reserved fade and preset wait for the next load that
  // succeeds.
  if (!view->IsLoadedModel) co_return Debug::LogError("Load Failed: " + data.AssetName);

  if (!data.IsAutoRemove) KeepBundleWithModel(data.BundleName);
  // The default of -1 means that nothing is reserved, so a reserved time of 0 still counts.
  if (reservedFade > reservedFadeDefault) FadeIn(reservedFade);
  PlayPreset(reservedPreset);
  RemoveReservation();
}

void OutgameRichSpineView::KeepBundleWithModel(const std::string& bundleName) {
  RichSpineBundleLoader::Keep(bundleName);
  // Pairs the Keep above with one Unkeep when this figure is destroyed. The name is captured by
  // value, as the event fires long after this call has returned.
  spineView->SpinePlayer()->OnDestoroyEvent.Add(Unowned([bundleName] { RichSpineBundleLoader::Unkeep(bundleName); }));
}

Routine OutgameRichSpineView::WaitLoading() {
  const Ref<RichSpineView> view = spineView;
  // Also ends when the view is destroyed, so the caller can't take the end of the wait as proof
  // that a character is shown.
  co_await Until([&] { return !view || view->IsLoadedModel; });
}

void OutgameRichSpineView::ReserveFadeIn(float fadeTime) {
  if (spineView->IsLoadedModel) return FadeIn(fadeTime);
  reservedFade = fadeTime;
}

void OutgameRichSpineView::ReservePlayPreset(const std::string& name) {
  if (spineView->IsLoadedModel) return PlayPreset(name);
  reservedPreset = name;
}

void OutgameRichSpineView::RemoveReservation() {
  reservedFade = reservedFadeDefault;
  reservedPreset.clear();
}

void OutgameRichSpineView::FadeIn(float fadeTime) { spineView->FadeIn(fadeTime); }

void OutgameRichSpineView::FadeOut(float fadeTime) { spineView->FadeOut(fadeTime); }

Routine OutgameRichSpineView::FadeInAsync(float fadeTime) { return spineView->FadeInAsync(fadeTime); }

Routine OutgameRichSpineView::FadeOutAsync(float fadeTime) { return spineView->FadeOutAsync(fadeTime); }

void OutgameRichSpineView::PlayPreset(const std::string& name) { spineView->Play(name); }

void OutgameRichSpineView::PlayDefaultPreset() { spineView->PlayDefault(); }

void OutgameRichSpineView::ChangeLipMove(bool isMove) { spineView->SetLipMoving(isMove); }

void OutgameRichSpineView::RemoveModel(float fadeTime) {
  FadeOut(fadeTime);
  spineView->RemoveModel(fadeTime);
}

void OutgameRichSpineView::RemoveModelImmediate() { spineView->RemoveModel(0); }

Routine OutgameRichSpineView::RemoveModelAsync(float fadeTime) {
  // With no character shown there is no fade to wait for, so a first SetUpView goes straight to
  // loading.
  if (!spineView->IsLoadedModel) co_return;
  // The removal is requested before the wait, so it doesn't depend on this routine being resumed.
  spineView->RemoveModel(fadeTime);
  co_await FadeOutAsync(fadeTime);
}

}  // namespace Lumo
