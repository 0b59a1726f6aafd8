/*
 * Shows one picture and effect of a card at a time, and grows the picture's mask to the popup area
 * and back. SetUI and the switch button both go through ShowImage, which replaces the running load
 * routine. The buttons are off while a load or a zoom runs and come back when it ends. SetUI has
 * to come first, since the other steps read its data and ZoomParent.
 */
#include "outgame/card/detail/popup_card_detail_card_block.h"

#include "engine/animation/tween.h"
#include "engine/ui/controls.h"
#include "kits/media/asset_bundle.h"
#include "resource/loader/asset_bundle_loader.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/show_picture.h"

namespace Lumo {
namespace {

constexpr float kZoomSeconds = 0.25f;

}  // namespace

void PopupCardDetailCardBlock::SetUI(InitData initData, const Ref<SceneObject>& zoomParent) {
  data = std::move(initData);
  ZoomParent = zoomParent;
  buttonSwitch->SetActive(data.ImageAndEffectList.size() > 1);
  imageCharacter->SetActive(CanZoom());
  imageMagicItem->SetActive(!CanZoom());
  ShowImage(0);
}

void PopupCardDetailCardBlock::OnClickSwitchButton() {
  // Wraps round: with 3 entries, index 2 leads to (2 + 1) % 3 = 0.
  ShowImage((CurrentImageIndex + 1) % data.ImageAndEffectList.size());
}

void PopupCardDetailCardBlock::ShowImage(size_t index) {
  CurrentImageIndex = index;
  SetImageAndEffectProcess.Stop();
  SetImageAndEffectProcess = StartRoutine(SetImageAndEffect(data.ImageAndEffectList.at(index)));
}

Routine PopupCardDetailCardBlock::SetImageAndEffect(ImageAndEffect entry) {
  SetButtonsEnabled(false);
  // Ties the callbacks to this routine's frame, where pending lives, so that a load ending after
  // ShowImage has stopped the routine does not touch it.
  Lifetime here;
  int pending = 2;
  const Callback<> finished = here.Guard([&] { --pending; });
  // The same callback serves both picture outcomes, so a failed picture counts as finished too and
  // pending still goes from 2 to 0.
  ShowPicture(UsedImage(), entry.imagePath, finished, finished);
  ShowEffect(entry.effectName, finished);
  co_await Until([&] { return pending <= 0; });
  SetButtonsEnabled(true);
}

void PopupCardDetailCardBlock::ShowEffect(const std::string& name, Callback<> onFinished) {
  CurrentEffectName = name;
  for (const auto& [effectName, effect] : EffectObjectDic) effect->SetActive(effectName == name);
  // Even with nothing to load the callback must run, or the routine would wait for ever with the
  // buttons off.
  if (name.empty() || EffectObjectDic.contains(name)) return onFinished();

  constexpr auto kKind = AssetBundleLoader::BundleDataType::UI;
  const auto create = [this, name, onFinished] {
    const Shared<AssetBundle> bundle = AssetBundleLoader::Instance()->AssetLoad(name, kKind);
    const Shared<Asset> asset = bundle ? bundle->LoadAsset(name) : nullptr;
    // Tested again because another request for the same name may have filled the entry during the
    // load.
    if (asset && asset->ToTemplate() && !EffectObjectDic.contains(name)) {
      EffectObjectDic[name] = Instantiate(asset->ToTemplate().Hidden(name != CurrentEffectName), transEffectRoot);
    }
    onFinished();
  };
  AssetBundleLoader::Instance()->GetBundle(name, Guard(create), kKind);
}

void PopupCardDetailCardBlock::SetButtonsEnabled(bool areEnabled) {
  buttonZoom->SetEnabled(areEnabled);
  buttonSwitch->SetEnabled(areEnabled);
}

void PopupCardDetailCardBlock::OnClickCardButton() {
  if (!CanZoom()) return;
  IsZoomed = !IsZoomed;
  SetButtonsEnabled(false);
  FilterManager::Instance()->CanvasFilterView(true, 5);
  fullBg->SetActive(true);
  mask->SetParent(ZoomParent);
  // With both anchors on one point, the size delta set by PlaceMask is the mask's full size.
  mask->SetAnchors(Anchor::Center, Anchor::Center);
  // IsZoomed has already flipped, so opening starts at 0 and closing at 1.
  PlaceMask(IsZoomed ? 0 : 1);
  Tweens::To(this, IsZoomed ? 0 : 1, IsZoomed ? 1 : 0, kZoomSeconds, Method(this, &PopupCardDetailCardBlock::PlaceMask))
      .IgnoreTimeScale()
      .OnComplete(Guard([this] {
        FilterManager::Instance()->CanvasFilterView(false);
        SetButtonsEnabled(true);
        if (!IsZoomed) RestoreMask();
      }));
}

// From the block's own rectangle at 0 to the whole popup area at 1.
void PopupCardDetailCardBlock::PlaceMask(float zoom) {
  // Both rectangles are read again on each step. With an own width of 200 and a whole width of
  // 1000, zoom 0.5 gives 600.
  const Rect own = Object()->WorldRect(), whole = PopupManager::Instance()->GetCanvasRect()->WorldRect();
  mask->SetSizeDelta(Lerp(own.Size(), whole.Size(), zoom));
  mask->SetWorldPosition(Vec3::From(Lerp(own.Center(), whole.Center(), zoom)));
}

void PopupCardDetailCardBlock::RestoreMask() {
  fullBg->SetActive(false);
  mask->SetParent(Object());
  mask->SetAsFirstSibling();
  mask->FillParent();
}

}  // namespace Lumo
