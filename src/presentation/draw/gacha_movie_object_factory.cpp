/*
 * Chooses how a drawn card is pictured and supplies the cut-in that greets it. One test,
 * HasPlayCutIn, decides both, so a card shown as an illustration is also one that gets a cut-in.
 * The pictures are built anew on each call, while the cut-ins are kept in two slots and shared by
 * later cards.
 */
#include "presentation/draw/gacha_movie_object_factory.h"

#include "screen/card/card_icon_generator.h"
#include "screen/card/card_parts.h"
#include "screen/view_entity.h"

namespace Lumo {

Ref<SceneObject> GachaMovieObjectFactory::CreateCardObject(const Card& entity, const Shared<Sprite>& picture) {
  return HasPlayCutIn(entity) ? InstantiateCardIllustObject(entity, picture) : InstantiateCardIcon(entity);
}

Ref<SceneObject> GachaMovieObjectFactory::InstantiateCardIcon(const Card& detailEntity) {
  const Ref<SceneObject> object = CardIconGenerator::GenerateCard(nullptr, ClassCardCommonData::Of(detailEntity));
  CardIconBaseView& icon = *object->GetComponent<CardIconBaseView>();
  icon.SetActiveLv(false);
  icon.SetActiveLock(false);
  icon.SetActiveNew(false);
  // The smaller ratio lets the icon fit the 384 by 512 box without distortion: a 192 by 192 icon
  // gets min(2, 2.67) = 2.
  const float scale = std::min(cardSizeInMovie.x / object->Size().x, cardSizeInMovie.y / object->Size().y);
  object->SetLocalScale({scale, scale, 1});
  return object;
}

Ref<SceneObject> GachaMovieObjectFactory::InstantiateCardIllustObject(const Card& detailEntity,
                                                                      const Shared<Sprite>& picture) {
  const Ref<CardDetailView> view = Instantiate<CardDetailView>(ViewEntity::Instance()->objCardDetailPrefab);
  view->SetCharacterImage({detailEntity, picture});
  view->SetActiveNameView(false);
  const float scale = detailImageHeightSizeInMovie / view->Object()->Size().y;
  view->Object()->SetLocalScale({scale, scale, scale});
  return view->Object();
}

bool GachaMovieObjectFactory::HasPlayCutIn(const Card& detailEntity) {
  return detailEntity->type == CardType::gear && !detailEntity->IsMaterialCard();
}

Ref<ObtainedCardCutinController> GachaMovieObjectFactory::GetOrCreateCardCutin(const Card& detailEntity,
                                                                               const Ref<SceneObject>& parent) {
  using CutIn = ObtainedCardCutinController;
  if (!HasPlayCutIn(detailEntity)) return nullptr;
  // A name made only of blanks counts as no name, so such a card gets the normal cut-in.
  const bool isNormal = str::Trim(detailEntity->cardCutInName).empty();
  Ref<CutIn>& cached = isNormal ? normalCutInObject : highRareCutInObject;
  // The parent matters only on creation; a cached cut-in stays where it is until
  // SetCacheCutInParent moves it.
  if (!cached) cached = Instantiate<CutIn>(isNormal ? CutIn::NormalTemplate() : CutIn::HighRareTemplate(), parent);
  return cached;
}

void GachaMovieObjectFactory::SetCacheCutInParent(const Ref<SceneObject>& parent) {
  for (const auto& cutIn : {highRareCutInObject, normalCutInObject}) {
    if (!cutIn) continue;
    // Hides the cut-in and clears its last card before it turns up under the new parent.
    cutIn->Initialize();
    cutIn->Object()->SetParent(parent);
  }
}

}  // namespace Lumo
