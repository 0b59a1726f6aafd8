/*
 * Builds one character at a time under playerParent and passes its rendered texture to an image.
 * SetupModel removes the current character, waits for a generator and calls Show if the result is
 * still wanted. The build can be overtaken by another SetupModel, by RemoveModel or by the view's
 * own end, so the state is checked again after the wait. Playback and fades go to whatever player
 * the current generator holds.
 */
#include "screen/character/rich_spine_view.h"

#include "core/debug.h"
#include "screen/character/rich_spine_generator.h"
#include "screen/character/rich_spine_render_spot.h"
#include "screen/character/skeleton_color.h"

namespace Lumo {

void RichSpineView::Initialize() {
  if (!playerParent) playerParent = RichSpineRenderSpot::Instance()->GetSpot();
}

Ref<RichSpinePlayer> RichSpineView::SpinePlayer() const { return generator ? generator->SpinePlayer : nullptr; }

Routine RichSpineView::SetupModel(std::string assetName, bool isCache) {
  // A blank name leaves the present character as it is.
  if (str::Trim(assetName).empty()) co_return;
  RemoveModel(0);
  // RemoveModel has just raised this flag. Lowered here, it can only be raised again by a removal
  // requested during the build.
  IsReservedRemoveModel = false;
  AssetName = assetName;

  const Ref<RichSpineView> self = this;  // The routine may run on a host that outlives the view.
  // The local copy keeps this build alive and lets it be told apart from a later one stored in the
  // member.
  const auto build = generator = MakeShared<RichSpineGenerator>();
  build->IsCacheTarget = isCache;
  co_await build->GenerateOutGameModel(CharacterBundleName(assetName), assetName, playerParent);

  // `self` comes first because the other two read members of the view. An unwanted result is
  // destroyed here, since nothing else would show it.
  if (!self || generator != build || IsReservedRemoveModel) {
    if (build->SpinePlayer) build->SpinePlayer->Object()->Destroy();
  } else if (!build->SpinePlayer) {
    Debug::LogError("Generate Failed. => assetName: " + assetName);
  } else {
    Show(*build->SpinePlayer);
  }
}

void RichSpineView::Show(RichSpinePlayer& player) {
  player.SetSkeletonColor(renderColor);
  player.SpineRenderer()->SetRenderTarget();
  rawImage->SetSprite(player.SpineRenderer()->GetRenderTexture());
  rawImage->SetEnabled(true);
  // Each character carries its own number, so the end of number 1 cannot clear the image once
  // number 2 is shown.
  player.OnDestoroyEvent.Add(Guard([this, model = ++shownModel] { OnDestroyModel(model); }));
  IsLoadedModel = true;
}

void RichSpineView::RemoveModel(float delay) {
  // During a build there may be no player to destroy yet; the flag makes SetupModel discard the
  // result when it arrives.
  IsReservedRemoveModel = true;
  IsLoadedModel = false;
  if (const auto player = SpinePlayer()) player->Object()->Destroy(delay);
}

void RichSpineView::OnDestroyModel(int model) {
  if (model != shownModel || !rawImage) return;  // The image may already show the next character.
  rawImage->SetEnabled(false);
  rawImage->SetSprite(nullptr);
}

void RichSpineView::Play(const std::string& presetName) {
  if (const auto player = SpinePlayer()) player->Play(presetName);
}

std::string RichSpineView::GetPreset(int index) const {
  const auto player = SpinePlayer();
  return player && index >= 0 && index < std::ssize(player->PresetNames) ? player->PresetNames.at(index) : "";
}

void RichSpineView::SetLipMoving(bool isMove) {
  if (const auto player = SpinePlayer()) player->SetIsLipMoving(isMove);
}

void RichSpineView::FadeIn(float fadeTime) {
  if (const auto player = SpinePlayer()) player->FadeIn(fadeTime);
}

void RichSpineView::FadeOut(float fadeTime) {
  if (const auto player = SpinePlayer()) player->FadeOut(fadeTime);
}

Routine RichSpineView::FadeInAsync(float fadeTime) {
  return SpinePlayer() ? SpinePlayer()->FadeInAsync(fadeTime) : Routine();
}

Routine RichSpineView::FadeOutAsync(float fadeTime) {
  return SpinePlayer() ? SpinePlayer()->FadeOutAsync(fadeTime) : Routine();
}

void RichSpineView::OnDestroy() {
  RemoveModel(0);
  // ReturnSpot ignores a parent set by the layout, so it can be passed without a check.
  if (RichSpineRenderSpot::HasInstance()) RichSpineRenderSpot::Instance()->ReturnSpot(playerParent);
}

}  // namespace Lumo
