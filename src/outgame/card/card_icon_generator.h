// Makes card icons and large cards.
#pragma once

#include "outgame/card/card_icon_base_big_view.h"
#include "outgame/card/card_icon_base_view.h"

namespace Lumo {

// Holds no state; both functions are static and hand the new object back to the caller.
struct CardIconGenerator {
  static Ref<SceneObject> GenerateCard(const Ref<SceneObject>& parent,
                                       const Shared<CardIconBaseView::ClassCardCommonData>& data) {
    Unbuilt();
    return nullptr;
  }
  // CardMoviePicture::MakeFrame divides its target size by the returned object's own size to scale
  // the card.
  static Ref<SceneObject> GenerateCardBig(const Ref<SceneObject>& parent,
                                          const Shared<CardIconBaseBigView::ClassData>& data) {
    Unbuilt();
    return nullptr;
  }
};

}  // namespace Lumo
