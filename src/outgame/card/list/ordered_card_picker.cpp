/*
 * Keeps chosen card ids in a list lent by the caller and turns taps on grid cells into changes to
 * it. ChooseInto has to run before the other selection methods, because they go through its
 * pointer, which starts as null. A card's number is its position in that list, so no separate
 * numbering is stored. MakeList fills the grid before ShowSelection draws the choice.
 */
#include "outgame/card/list/ordered_card_picker.h"

#include "base/format.h"
#include "base/seq.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/player/card_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "engine/ui/ui_text.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

void OrderedCardPicker::PopupOpenSort() {
  CardBaseListController::PopupOpenSort();
  OpenSortPopup();
}

void OrderedCardPicker::ChooseInto(std::vector<int64_t>* list, int count) {
  chosen = list;
  most = count;
}

bool OrderedCardPicker::IsSelectionFull() const { return seq::Size(Selection()) == most; }

int OrderedCardPicker::SelectNo(const Card& card) const { return seq::IndexOf(Selection(), card->cardDataId) + 1; }

bool OrderedCardPicker::Toggle(const Card& card) {
  // Removal is tried first, so that a full list can still give up a card. Taking 7 out of 7, 9, 4
  // leaves 9, 4, which SelectNo then numbers 1 and 2.
  if (seq::Remove(Selection(), card->cardDataId)) return true;
  if (IsSelectionFull()) return false;
  Selection().push_back(card->cardDataId);
  return true;
}

void OrderedCardPicker::WireCell(LongTapView& cell, const Card& card, CardDetailRoute route) {
  cell.actionClick = Guard([this, card] { OnClickIcon(card); });
  cell.actionLogTap = Guard([this, card, route] { ShowCardDetail(card, route); });
}

void OrderedCardPicker::ShowCardDetail(const Card& card, CardDetailRoute route) {
  PopupManager::Instance()->ShowPopUp(card, route, Guard([this, card](const Card& shown) {
                                        UserInventoryManager::Instance()->MarkAsReadCard(card);
                                        // The lock may have changed in the popup, so it is copied
                                        // to the grid's card before Refresh draws it.
                                        card->lockFlg = shown->lockFlg;
                                        Refresh();
                                      }));
}

Routine OrderedCardPicker::MakeList() {
  co_await NextFrame();
  CardBaseListController::RemakeCardIconList();
  ShowSelection();
  finishLoader = true;
}

void OrderedCardPicker::ShowCardCount() {
  const int count = seq::Size(CardDataModelRepository::Instance()->allRecordList());
  const int capacity = UserDataModelRepository::Instance()->GetUserData()->maxCard;
  // At the limit, as in 100/100, the text stays plain; 101/100 turns the count red.
  textCardNum->SetText(Format(count > capacity ? "<color=red>{0}</color>/{1}" : "{0}/{1}", count, capacity));
}

void OrderedCardPicker::ReturnWith(const std::string& sceneName, Callback<Shared<BaseInitialData>()> result) {
  baseController->SceneCloseAnim(Guard(
      [sceneName, result] { SceneLoader::Instance()->StartChangeSceneRemovePageBackHistory(sceneName, result()); }));
}

}  // namespace Lumo
