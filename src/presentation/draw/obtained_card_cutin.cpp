/*
 * Loads, fills and runs the cut-in that greets a drawn character. The loader turns a bundle into
 * name and words templates, a view puts one card's data on screen, and the controller handles
 * visibility, clicks, sound and the end. For each card the order is Initialize, SetUI, SetVoice,
 * then Play; End tells the listeners and drops them. As the same cut-in serves card after card,
 * whatever one card adds has to be removed before the next.
 */
#include "presentation/draw/obtained_card_cutin.h"

#include "base/format.h"
#include "core/debug.h"
#include "core/lumo_shell.h"
#include "engine/animation/animator.h"
#include "engine/scene/host.h"
#include "kits/media/asset_bundle.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/card/card_parts.h"

namespace Lumo {

// Card 1201 gives "card_name_1201.prefab".
std::string ObtainedCardCutinLoader::GetCutInNamePrefabName(int cardMstId) {
  return Format("{0}{1}.prefab", CutInNameAssetNamePrefix, cardMstId);
}
std::string ObtainedCardCutinLoader::GetCutInWordsPrefabName(int cardMstId) {
  return Format("{0}{1}.prefab", CutInWordsAssetNamePrefix, cardMstId);
}

// The strings are taken by value because the routine goes on after its caller's arguments may be
// gone.
Routine ObtainedCardCutinLoader::LoadBundlePrefabAssets(std::string bundleName, int cardMstId,
                                                        AssetBundleLoader::BundleDataType bundleType,
                                                        Callback<void(const Shared<Result>&)> callback) {
  const Ref<AssetBundleLoader> loader = AssetBundleLoader::Instance();
  // The download callback writes to a local of this routine; the guard ties it to the routine's
  // own lifetime.
  Lifetime here;
  std::string path;
  co_await loader->DownLoadAssetBundleAndGetFilePath(bundleName,
                                                     here.Guard([&](const std::string& found) { path = found; }));
  co_await loader->GetDownloadedBundle(bundleName, nullptr, bundleType);

  const Shared<AssetBundle> bundle = loader->AssetLoad(bundleName, bundleType);
  if (!bundle) Debug::LogError("Bundle Load Error. path=" + path + ", fileName=" + bundleName);
  // A missing bundle or asset gives an empty node, which SetUI passes over, so the callback still
  // gets a result.
  const auto load = [&](const std::string& name) {
    const Shared<Asset> asset = bundle ? bundle->LoadAsset(name) : nullptr;
    return asset ? asset->ToTemplate() : ui::Node();
  };
  callback(MakeShared<Result>(bundleName, load(GetCutInNamePrefabName(cardMstId)),
                              load(GetCutInWordsPrefabName(cardMstId))));
}

void ObtainedCardCutinView::SetUI(const Shared<Data>& data) {
  if (data) characterImage->SetSprite(data->CharacterSprite);
}

void ObtainedCardCutinNormalView::SetUI(const Shared<Data>& data) {
  ObtainedCardCutinView::SetUI(data);
  // The base call returns on null data only for itself, so the test is needed again here.
  if (!data) return;
  const CardDetailParamEntity& card = *data->DetailEntity;
  elementParts->SetElement(card.attribute);
  rarityParts->SetRarity(card.rarity, card.rareBreakLevel);
  // Name and skill come from the base card's master data, while element and rarity are the drawn
  // card's own.
  nameLabel->SetText(card.GetCardMstDataOfBaseCard()->cardName);
  cardLabel->SetText(card.GetCardMstDataOfBaseCard()->cardSkillName);
}

void ObtainedCardCutinRareView::Initialize() {
  ObtainedCardCutinView::Initialize();
  // The list is emptied before its objects are destroyed, so a second call finds nothing left to
  // destroy.
  for (const Ref<SceneObject>& object : std::exchange(addObjects, {})) object->DestroyNow();
}

void ObtainedCardCutinRareView::SetUI(const Shared<Data>& data) {
  ObtainedCardCutinView::SetUI(data);
  const Shared<RareData> rare = data.As<RareData>();
  // Plain Data gives null here, and then only the character's picture is set.
  if (!rare) return;
  if (!rare->CutInResource) {
    return Debug::LogErrorFormat("cardMstId:{0} の cutInName:{1} に規定のPrefabが見つかりませんでした",
                                 data->DetailEntity->cardMstId, data->DetailEntity->cardCutInName);
  }
  // Either template may be empty on its own. What is made is kept in addObjects, so that
  // Initialize can remove it before the next card.
  if (const ui::Node& words = rare->CutInResource->CutInWordsPrefab)
    addObjects.push_back(Instantiate(words, wordsRoot));
  if (const ui::Node& name = rare->CutInResource->CutInNamePrefab)
    addObjects.push_back(Instantiate(name, nameImageRoot));
}

void ObtainedCardCutinController::Initialize() {
  // The cut-in is hidden by its opacity and stays active, so its pointer handling must be switched
  // off separately.
  SetEnableView(false);
  SetRaycastEnable(false);
  view->Initialize();
}

void ObtainedCardCutinController::SetUI(const Shared<ObtainedCardCutinView::Data>& viewData) {
  view->SetUI(viewData);
  // Kept for later: the jingle sounds only when the animation reaches its Hold state, and
  // OnStopSounds needs the same type to stop it.
  starredJingleType = ToStarredJingleType(viewData->DetailEntity->rarity);
}

PlaySeType ObtainedCardCutinController::ToStarredJingleType(int rarity) {
  // Any rarity other than 4 or 5, higher ones included, gets the three-star jingle.
  return rarity == 5   ? PlaySeType::JingleFiveStarred
         : rarity == 4 ? PlaySeType::JingleFourStarred
                       : PlaySeType::JingleThreeStarred;
}

void ObtainedCardCutinController::SetEnableView(bool enable) { canvasGroup->alpha = enable ? 1 : 0; }
void ObtainedCardCutinController::SetRaycastEnable(bool enable) {
  canvasGroup->interactable = canvasGroup->catchesPointer = enable;
}

void ObtainedCardCutinController::Play() {
  // Clicks in the first half second are ignored, so the tap that brought the card here does not
  // skip its greeting.
  ResetInterval();
  // A trigger left from the previous play would cut this one short.
  animator->ResetTrigger(skipTriggerName);
  animator->ResetTrigger(toEndTriggerName);
  animator->Play(firstStateName);
  SetRaycastEnable(true);
  SetEnableView(true);
}

void ObtainedCardCutinController::OnFrame() {
  if (intervalTime > 0) intervalTime -= Time::Delta();
}

// With the default timing, a click at 0.3 seconds is ignored, one at 0.7 skips the entrance, one
// at 1.0 is ignored again, and one at 1.3 ends the cut-in.
void ObtainedCardCutinController::OnClickedScreenButton() {
  if (intervalTime > 0) return;
  if (!isSkippingSection) return End();
  Skip();
  ResetInterval();
}

void ObtainedCardCutinController::Skip() { animator->SetTrigger(skipTriggerName); }

// Reached by a click or by the event closing the Hold clip. Clicks are shut off first, and the
// handlers are cleared after their call, so a second End would find none to run.
void ObtainedCardCutinController::End() {
  animator->SetTrigger(toEndTriggerName);
  SetRaycastEnable(false);
  OnEnded();
  OnEnded.Clear();
  OnStopSounds();
}

void ObtainedCardCutinController::OnPlayVoice() {
  // Both names are needed; a card without a voice stays silent.
  if (voiceData.first.empty() || voiceData.second.empty() || !LumoShell::Instance()->IsReadySoundSystem()) return;
  MdwSoundMng::Instance()->PlayVoice(voiceData.first, voiceData.second);
}

void ObtainedCardCutinController::OnStopSounds() {
  VersatileGachaSoundView::OnStopSe(starredJingleType, 1);
  VersatileGachaSoundView::OnStopSe(PlaySeType::OpenCard, 1);
  MdwSoundMng::Instance()->StopVoice(1);
}

}  // namespace Lumo
