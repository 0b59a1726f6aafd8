/*
 * Drives the grid of owned cards from the entry of the screen to the detail popup.
 * CardCellGenerateController starts the list and opens the scene when the list reports that it is
 * ready, which happens in a routine at least a frame later. A cell passes its tap through
 * CardListView to the list controller, which shows the popup and, when it closes, redraws that
 * icon or sets up the whole list again.
 */
#include "outgame/card/list/card_list_screen.h"

#include "base/format.h"
#include "base/seq.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/master/evolution_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "screen/card/card_icon_generator.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

void CardListPrefab::SetUI(const Shared<ClassCardCommonData>& data) {
  CardIconGenerator::ShowCard(cardBase, transCover, data);
  // Both gestures do the same. The handlers are assigned, not added, so a cell that is filled
  // again for another card still has one of each.
  longtap->actionClick = longtap->actionLogTap = Method(this, &CardListPrefab::SetActionLongTap);
}

void CardListPrefab::SetUISort(CardIconBaseView::SortVisibleMode enumSort) { cardBase->SetUISortMode(enumSort); }
void CardListPrefab::SetActionLongTap() { view->LongtapIcon(cardBase); }

void CardListView::RemoveNewMarkList(const SharedList<CardDetailParamEntity>& myUnitModelList) {
  // Takes cards from the front of the display order: if iMakedObjNum is 20, the first 20 of 300
  // cards are passed on.
  UserInventoryManager::Instance()->MarkAsRemoveCard(seq::Take(myUnitModelList, controller->scrolLoop->iMakedObjNum));
}

void CardListView::SetUINum(int iCardNum, int iCardMax) {
  // A full box, such as 200/200, stays plain; 201/200 turns the count red.
  textNum->SetText(Format(iCardNum > iCardMax ? "<color=red>{0}</color>/{1}" : "{0}/{1}", iCardNum, iCardMax));
}

void CardListView::LongtapIcon(const Ref<CardIconBaseView>& data) { controller->LongtapIcon(data); }

void CardListBaseListController::Initialize() {
  CardBaseListController::Initialize();
  view->SetUINum(cardNum, UserDataModelRepository::Instance()->GetUserData()->maxCard);
  StartRoutine(FillCells());
}

Routine CardListBaseListController::FillCells() {
  co_await NextFrame();
  Refresh();
  view->RemoveNewMarkList(myUnitModelList);
  CheckEmptyCard();
  // Comes last, because the scene opens on this flag and the cells should be filled by then.
  finishLoader = true;
}

CardBaseListController::Cards CardListBaseListController::CreateDataList() {
  const Cards cards = OwnedCards();
  // The flag is cleared on the shared entity itself, so it says nothing about parties in this
  // list; the party filter asks the deck store instead.
  for (const Card& card : cards) card->deckFlg = false;
  return cards;
}

void CardListBaseListController::RemakeCardIconList() {
  CardBaseListController::RemakeCardIconList();
  StartRoutine(FillCells());
}

void CardListBaseListController::CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj, int,
                                                bool) {
  CardListPrefab& cell = *unitIconObj->GetComponent<CardListPrefab>();
  cell.view = view;
  cell.SetUI(ClassCardCommonData::Of(unitIconEntity));
  // The stored sort type is cast straight to the icon's mode, so the two have to share their
  // numbering.
  cell.SetUISort(static_cast<CardIconBaseView::SortVisibleMode>(StoredSortType()));
}

void CardListBaseListController::PopupOpenSort() {
  CardBaseListController::PopupOpenSort();
  OpenSortPopup();
}

void CardListBaseListController::LongtapIcon(const Ref<CardIconBaseView>& listPrefab) {
  const Card card = listPrefab->GetData()->cardDetailParamEntity;
  // Taken before the popup opens, because isInitializeList compares it with the abilities stored
  // when the popup closes.
  const auto abilities = CardSpecialAbilityDataModelRepository::Instance()->GetListByCardDataId(card->cardDataId);
  PopupManager::Instance()->ShowPopUp(
      card, CardDetailRoute::RouteA, Guard([this, listPrefab, abilities](const Card& closed) {
        closed->deckFlg = false;  // A release in the popup marks the card; this list shows no party marks.
        listPrefab->SetUI(ClassCardCommonData::Of(UserInventoryManager::Instance()->MarkAsReadCard(closed)), true);
        if (isInitializeList(closed->cardDataId, abilities)) Initialize();
      }));
}

void CardCellGenerateController::Initialize(const Shared<BaseInitialData>&) {
  HeaderFooterController::Instance()->SetExplainText("所持キャラクターや魔道具の一覧を見ることができます。");
  controller->Initialize();
  controller->CheckFinishInitData(Guard([this] {
    SceneOpenAnim();
    PopupManager::Instance()->SetActiveMiniLoading(false);
  }));
}

}  // namespace Lumo
