// Makes card icons and their records.
#pragma once

#include "screen/card/card_icon_base_big_view.h"
#include "screen/card/card_icon_base_view.h"

namespace Lumo {

struct CardIconGenerator {
  static Ref<SceneObject> GenerateCard(const Ref<SceneObject>& transParent, const Shared<ClassCardCommonData>& data);
  static Ref<SceneObject> GenerateCardBig(const Ref<SceneObject>& transParent,
                                          const Shared<CardIconBaseBigView::ClassData>& data);
  // From a template of the screen's own.
  static Ref<SceneObject> GenerateCardBig(const Ref<SceneObject>& transParent,
                                          const Shared<CardIconBaseBigView::ClassData>& data, const ui::Node& prefab);
  // Shows the card in a cell's icon, which is made under `transParent` the first time.
  static void ShowCard(Ref<CardIconBaseView>& icon, const Ref<SceneObject>& transParent,
                       const Shared<ClassCardCommonData>& data);
};

// For cards that are known only by their record, such as another player's.
struct CardIconLogic {
  static Shared<ClassCardCommonData> CreateCardIconViewData(const Shared<CardDataRecord>& cardData, bool isOthersCard);
  static SharedList<ClassCardCommonData> CreateCardIconViewDatas(const SharedList<CardDataRecord>& cardDataList,
                                                                 bool isOthersCard);
};

}  // namespace Lumo
