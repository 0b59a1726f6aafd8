// Builds the pictures and cut-ins of drawn cards, at the sizes that the draw presentation expects.
#pragma once

#include "presentation/draw/obtained_card_cutin.h"

namespace Lumo {

class GachaMovieObjectFactory : public Component {
 public:
  using Card = Shared<CardDetailParamEntity>;

  static constexpr Vec2 cardSizeInMovie = {384, 512};
  static constexpr float detailImageHeightSizeInMovie = 320;

  // An icon for a magic item or a material, else the illustration, which loads its picture unless one is given.
  static Ref<SceneObject> CreateCardObject(const Card& entity, const Shared<Sprite>& picture = nullptr);
  static Ref<SceneObject> InstantiateCardIcon(const Card& detailEntity);
  static Ref<SceneObject> InstantiateCardIllustObject(const Card& detailEntity,
                                                      const Shared<Sprite>& picture = nullptr);
  static bool HasPlayCutIn(const Card& detailEntity);
  // Each kind is made once. Null for a card without a cut-in.
  Ref<ObtainedCardCutinController> GetOrCreateCardCutin(const Card& detailEntity, const Ref<SceneObject>& parent);
  void SetCacheCutInParent(const Ref<SceneObject>& parent);

 private:
  Ref<ObtainedCardCutinController> normalCutInObject, highRareCutInObject;
};

}  // namespace Lumo
