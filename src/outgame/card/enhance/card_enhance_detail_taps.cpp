// The training panel's taps: the bulk choice of materials, the base and material slots, and the long taps that show
// a card.
#include "outgame/card/enhance/card_enhance_detail_controller.h"

#include <cmath>

#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/master/evolution_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/card/enhance/card_enhance_info_parts.h"
#include "outgame/card/enhance/card_enhance_info_screen.h"
#include "outgame/card/enhance/card_enhance_info_view.h"
#include "outgame/card/enhance/card_enhance_list_screen.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

namespace {

using Share = CardEnhanceShareVariable;
using Card = Shared<CardDetailParamEntity>;

}  // namespace

using namespace CardEnhanceInfoParts;

// Fills the selection automatically. Candidates are gathered into TmpSelectedCardsIndex one at a
// time, and SelectedCardsIndex is replaced only if at least one was accepted.
void CardEnhanceDetailController::OnClickBulkMaterialButton() {
  const Card& base = Share::BaseCardInfo;
  if (base->IsMaxLevel()) {
    Toast(Localize("Lv.MAX時は素材一括選択は使用できません。"));
    return;
  }
  // Locked cards are removed up front, since checkError refuses a selection that contains one.
  materialCardDataList = seq::Where(CardMaterialBulkLogic().GetCardDataList(base, Share::SelecteCardList),
                                    [](const Card& card) { return !card->lockFlg; });
  if (!materialCardDataList.empty()) {
    view->RemoveRangeListMaterial(static_cast<int>(materialCardDataList.size()));
    view->ResetListMaterialAnimation();
    // Cleared before the first prediction, so that it starts from the base with no materials.
    Share::TmpSelectedCardsIndex.clear();
    Share::SelectComplete = false;
    AfterCardParameter predicted = AfterCardParameter::Of(Share::TmpSelectedCardsIndex, musicSkillEffectData);
    // Each candidate is tested against the prediction that already includes those accepted before
    // it, so the prediction is recomputed after every push. The loop stops at the first refusal
    // instead of skipping it, which makes the accepted cards an unbroken run from the start of the
    // list.
    for (const Card& card : materialCardDataList) {
      if (!AfterCardParameter::getEnhanceErrorMessage(card, predicted, AfterCardParameter::Variant::BulkSelection)
               .empty())
        break;
      Share::TmpSelectedCardsIndex.push_back(card->cardDataId);
      predicted = AfterCardParameter::Of(Share::TmpSelectedCardsIndex, musicSkillEffectData);
    }
  }
  if (!materialCardDataList.empty() && !Share::TmpSelectedCardsIndex.empty()) {
    Share::SelectedCardsIndex = Share::TmpSelectedCardsIndex;
    // Cutting the list to the accepted count is correct only because of that unbroken run. With
    // eight candidates and the third refused, two ids were pushed, and the first two cards are the
    // ones kept.
    materialCardDataList.resize(Share::SelectedCardsIndex.size());
    // Everything that depends on the selection is refreshed here: slots, preview, reason, button
    // and price. checkError must come before checkEnhanceBtn, which reads its message.
    setMaterialCard();
    setStatus();
    checkError();
    checkEnhanceBtn();
    ShowMoneyAndCampaign();
    return;
  }
  // Reached when there were no candidates or the first one was refused. SelectedCardsIndex keeps
  // its earlier content on this path.
  materialCardDataList.clear();
  Toast(Localize("一括選択ができる素材がありません。"));
}

void CardEnhanceDetailController::OnClickBase() {
  auto parameter = MakeShared<CardTransitionData>();
  // Base and material choice open the same scene; SelectType is what tells them apart.
  parameter->SelectType = CardTransitionData::BASE_SELECT;
  baseController->ChangeScene(SceneName::CardEnhanceList, parameter);
}

void CardEnhanceDetailController::OnClickMaterial(const Ref<CardEnhanceInMaterialListPrefab>& slot) {
  if (Share::SelectedCardsIndex.size() > kSlotCount) Share::SelectedCardsIndex.clear();
  // Records which slot was tapped before the list opens. A slot without data leaves the previous
  // index in place.
  if (slot->GetData()) Share::MaterialSpaceIndex = slot->GetData()->iListNo;
  auto parameter = MakeShared<CardTransitionData>();
  parameter->SelectType = CardTransitionData::MATERIAL_SELECT;
  baseController->ChangeScene(SceneName::CardEnhanceList, parameter);
}

void CardEnhanceMaterialSpaceView::SetButton(int32_t index) {
  selfIndex = index;
  myButton = GetComponent<UiButton>();
  // Without a button on the same object the area simply does not respond to taps.
  if (myButton) myButton->onClick.Add(Method(this, &CardEnhanceMaterialSpaceView::OpenMaterialSelectList));
}

void CardEnhanceMaterialSpaceView::OpenMaterialSelectList() {
  // Uses its own index, as there is no slot data to read, and goes to SceneLoader directly because
  // this component holds no base controller.
  Share::MaterialSpaceIndex = selfIndex;
  auto parameter = MakeShared<CardTransitionData>();
  parameter->SelectType = CardTransitionData::MATERIAL_SELECT;
  SceneLoader::Instance()->StartAddScene(SceneName::CardEnhanceList, parameter,
                                         SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
}

void CardEnhanceDetailController::LongtapCard(const Card& entity) {
  // The abilities and the super evolution level are read before the popup opens, so the callback
  // can compare them with the card as it is on closing.
  const auto abilities = CardSpecialAbilityDataModelRepository::Instance()->GetListByCardDataId(entity->cardDataId);
  const int superLevel = entity->superEvolutionLevel;
  PopupManager::Instance()->ShowPopUp(entity, CardDetailRoute::RouteA,
                                      Guard([this, abilities, superLevel](const Card& closed) {
                                        const Card read = UserInventoryManager::Instance()->MarkAsReadCard(closed);
                                        // If the abilities call for it or the super evolution
                                        // level rose, say from 1 to 2, the hub is rebuilt with
                                        // this card as the base. Otherwise the selection stays
                                        // untouched.
                                        if (CardBaseListController::isInitializeList(read->cardDataId, abilities) ||
                                            read->superEvolutionLevel > superLevel)
                                          onInitializeList(read);
                                      }));
}

void CardEnhanceDetailController::LongtapIcon(const Ref<CardIconBaseView>& icon) {
  const Card card = icon->GetData()->cardDetailParamEntity;
  const auto abilities = CardSpecialAbilityDataModelRepository::Instance()->GetListByCardDataId(card->cardDataId);
  PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteF, Guard([this, icon, abilities](const Card& closed) {
                                        const Card read = UserInventoryManager::Instance()->MarkAsReadCard(closed);
                                        // The icon is redrawn from the returned card, then its
                                        // overlays are all switched off before the cover is
                                        // decided again. The base card's own icon gets no cover
                                        // here, even when locked.
                                        icon->SetUI(ClassCardCommonData::Of(read), true);
                                        icon->SetActiveAll(false);
                                        if (read->cardDataId != Share::BaseCardInfo->cardDataId)
                                          icon->SetActiveCover(read->lockFlg);
                                        ValidateMaterialCards();
                                        // A slot card whose abilities grew stays a material: the base card is kept and
                                        // the selection dropped.
                                        if (CardBaseListController::isInitializeList(read->cardDataId, abilities))
                                          onInitializeList(Share::BaseCardInfo);
                                      }));
}

// Starts the panel over around the given card. All selections go, and the card list is emptied so
// that Initialize builds it again from the repository.
void CardEnhanceDetailController::onInitializeList(const Card& card) {
  view->RemoveAllListMaterial();
  Share::SelectedCardsIndex.clear();
  Share::TmpSelectedCardsIndex.clear();
  Share::SelecteCardList.clear();
  // The base is rebuilt from its stored record so it shows current values; the passed card is used
  // only when no record is found. The argument may be Share::BaseCardInfo itself, so its id is
  // read before that is assigned.
  const auto record = CardDataModelRepository::Instance()->GetCardDataById(card->cardDataId);
  Share::BaseCardInfo =
      record ? MakeShared<CardDetailParamEntity>(record, DeckCardDataModelRepository::Instance()->allRecordList())
             : card;
  // Must come last, since it reads the new base and the cleared lists.
  Initialize();
}

}  // namespace Lumo
