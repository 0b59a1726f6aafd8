/*
 * Builds icons from prefabs and fills them before handing them back, so the caller receives a
 * scene object that already shows its card. CardIconLogic supplies records for bare card data by
 * wrapping it in the detail entity that ClassCardCommonData::Of reads.
 */
#include "screen/card/card_icon_generator.h"

#include "base/seq.h"
#include "screen/view_entity.h"

namespace Lumo {

// With null data the icon is still made, but stays as its layout built it.
Ref<SceneObject> CardIconGenerator::GenerateCard(const Ref<SceneObject>& transParent,
                                                 const Shared<ClassCardCommonData>& data) {
  const Ref<CardIconBaseView> icon =
      Instantiate<CardIconBaseView>(ViewEntity::Instance()->objCardBasePrefab, transParent);
  icon->SetUI(data, true);
  return icon->Object();
}

Ref<SceneObject> CardIconGenerator::GenerateCardBig(const Ref<SceneObject>& transParent,
                                                    const Shared<CardIconBaseBigView::ClassData>& data) {
  return GenerateCardBig(transParent, data, ViewEntity::Instance()->objCardBaseBigPrefab);
}

// The prefab must carry a CardIconBaseBigView, through which the card is filled.
Ref<SceneObject> CardIconGenerator::GenerateCardBig(const Ref<SceneObject>& transParent,
                                                    const Shared<CardIconBaseBigView::ClassData>& data,
                                                    const ui::Node& prefab) {
  const auto card = Instantiate<CardIconBaseBigView>(prefab, transParent);
  card->SetUI(data, false);
  return card->Object();
}

// isOthersCard ends up as isFriend in the record.
Shared<ClassCardCommonData> CardIconLogic::CreateCardIconViewData(const Shared<CardDataRecord>& cardData,
                                                                  bool isOthersCard) {
  return ClassCardCommonData::Of(MakeShared<CardDetailParamEntity>(cardData), isOthersCard);
}

SharedList<ClassCardCommonData> CardIconLogic::CreateCardIconViewDatas(const SharedList<CardDataRecord>& cardDataList,
                                                                       bool isOthersCard) {
  return seq::Select(cardDataList,
                     [=](const auto& cardData) { return CreateCardIconViewData(cardData, isOthersCard); });
}

// `icon` is the cell's own reference: it is filled on the first call and reused later, which
// spares a new object each time a cell changes its card. Null data on a reused icon leaves the
// former card showing.
void CardIconGenerator::ShowCard(Ref<CardIconBaseView>& icon, const Ref<SceneObject>& transParent,
                                 const Shared<ClassCardCommonData>& data) {
  if (icon) {
    icon->SetUI(data, true);
  } else {
    icon = GenerateCard(transParent, data)->GetComponent<CardIconBaseView>();
  }
}

}  // namespace Lumo
