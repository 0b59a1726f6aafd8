/*
 * Runs the door presentation on screen and turns the cards won into entries for the result view.
 * The loaded template is instantiated once and reused by later runs until DestroyMovieObject drops
 * it. A run lasts as long as both of the presentation's cameras are enabled, and its end clears
 * the parameters, so each run needs newly prepared ones.
 */
#include "outgame/world_boss/treasure_box_movie_view.h"

#include "base/seq.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/player/records/card_records.h"
#include "engine/render/camera.h"
#include "kits/media/asset_bundle.h"
#include "presentation/treasure_box/tettsui_gacha_controller.h"
#include "resource/loader/asset_bundle_loader.h"

namespace Lumo {

namespace {

constexpr auto kBundleKind = AssetBundleLoader::BundleDataType::Gacha;
constexpr const char* kTemplateName = "TettsuiGacha";

}  // namespace

Routine TreasureBoxMovieView::StartGetAssetBundle() {
  // The load callback writes to a local of this routine, so it is wrapped by a guard taken from a
  // Lifetime that is local too.
  Lifetime here;
  bool isLoaded = false;
  AssetBundleLoader::Instance()->GetMultiBundle(allAssetBundleNames, here.Guard([&] { isLoaded = true; }), kBundleKind);
  co_await Until([&] { return isLoaded; });
  const Shared<AssetBundle> bundle = AssetBundleLoader::Instance()->AssetLoad(treasureBoxAssetBundlsName, kBundleKind);
  if (bundle) {
    treasureBoxObject = bundle->LoadTemplate(kTemplateName);
    hasTemplate = true;
  }
  co_await Until([&] { return hasTemplate; });
}

// A box started again ends the last one's wait first, so that it cannot clear the new box's parameters.
Routine TreasureBoxMovieView::StartSet(Ref<SceneObject> objResult, Ref<SceneObject> objResultAnim,
                                       Ref<TreasureBoxUIView> uiView) {
  if (!initialParams) co_return;
  if (!movieObject) movieObject = Instantiate(treasureBoxObject);
  if (!movieObject) {
    movieController = nullptr;
    co_return;
  }
  // Found once and kept with the instance. Without this component the instance is let go, so the
  // next start instantiates again.
  if (!movieController) movieController = movieObject->GetComponent<TettsuiGachaController>();
  if (!movieController) {
    movieObject = nullptr;
    co_return;
  }
  movieController->SetUIView(uiView);
  movieController->Play(initialParams);
  movieController->MovieStageCamera()->SetEnabled(true);
  movieController->UiStageCamera()->SetEnabled(true);
  if (objResult && objResult->IsActiveSelf()) {
    objResult->SetActive(false);
    if (objResultAnim) objResultAnim->SetActive(false);
  }
  // The wait holds its own reference, so it follows the presentation started here even if the
  // member is changed or cleared meanwhile. It ends when that object is gone or either camera is
  // switched off.
  const Ref<TettsuiGachaController> presentation = movieController;
  co_await Until([presentation] {
    return !presentation || !presentation->MovieStageCamera()->IsEnabled() ||
           !presentation->UiStageCamera()->IsEnabled();
  });
  ClearRun();
}

// With the parameters null, StartSet and SetFinishData return at once until Prepare has run again.
void TreasureBoxMovieView::ClearRun() {
  isBreakDoor = false;
  totalDamage = 0;
  initialParams = nullptr;
}

void TreasureBoxMovieView::GenerateCardDetails(const SharedList<CardDataRecord>& cards,
                                               const std::vector<int>& notOwnedCardMstIds) {
  isBreakDoor = false;
  totalDamage = 0;
  resultCardDetailEntityList.clear();
  for (const auto& card : cards) {
    if (!card) continue;
    Shared<TreasureBoxCardDetailParamEntity> entity;
    // An id below 1 means the card has no player record to read, so its entry is built from the
    // master row and the evolution row for its serial and level.
    if (card->cardDataId < 1) {
      const auto master = CardMstModelRepository::Instance()->GetByCardId(card->cardMstId);
      const auto evolution = master ? EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(
                                          master->serial, card->evolutionLevel)
                                    : nullptr;
      // A card whose master data cannot be found is left out, so the result list can be shorter
      // than the list received.
      if (!master || !evolution || evolution->evolutionCardMstId < 1) continue;
      entity = MakeShared<TreasureBoxCardDetailParamEntity>(evolution, master, card->level);
      entity->cardDataId = card->cardDataId;
    } else {
      entity = MakeShared<TreasureBoxCardDetailParamEntity>(card);
    }
    entity->newFlg = seq::Contains(notOwnedCardMstIds, entity->cardMstId);
    resultCardDetailEntityList.push_back(entity);
  }
}

bool TreasureBoxMovieView::ExecBeforeChangeView() {
  if (movieController) movieController->OnTapBack();
  return true;
}

// Both references are dropped together, because the controller belongs to the destroyed object.
// The template is kept, and StartSet can instantiate from it again.
void TreasureBoxMovieView::DestroyMovieObject(bool destroyAlsoAsset) {
  if (movieObject) movieObject->DestroyNow();
  movieObject = nullptr;
  movieController = nullptr;
  if (destroyAlsoAsset) AssetBundleLoader::Instance()->DestroySingleBundle(treasureBoxAssetBundlsName, kBundleKind);
}

}  // namespace Lumo
