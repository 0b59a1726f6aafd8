/*
 * Loads, sorts, filters and draws the scrolling card list that the card screens build on.
 * Initialize keeps all loaded cards in cacheList and the filtered ones in myUnitModelList, from
 * which the cells are drawn. A change of sorting rebuilds only the second list from the first,
 * without reading the repositories again. Cells are reused while scrolling, so each one is redrawn
 * when it comes into view.
 */
#include "outgame/card/list/card_base_list_controller.h"

#include <map>

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/event/event_scene_mst_entity.h"
#include "data/master/event_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/save/sort_options.h"
#include "outgame/card/list/card_multi_filter_controller.h"
#include "outgame/card/list/card_sort_utility.h"
#include "outgame/card/list/sort_filter_popup_controller.h"
#include "outgame/event/event_scene_logic.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

// Read afresh at each call, so a setting changed in the sort popup takes effect at the next sort.
const CardSortOption& Option() { return *PlayerMng::Instance()->CardSortOptionLsd.Value; }

}  // namespace

void CardBaseListController::Initialize() {
  // Cleared before anything loads, so that AwaitLoader doesn't take a flag left from an earlier
  // opening for this one.
  finishLoader = false;
  cacheList = CreateDataList();
  // Counts the cards before filtering, so narrowing the filter doesn't lower the number.
  cardNum = seq::Size(cacheList);
  SetEventEffectDataList(cacheList);
  myUnitModelList = execSortAndFilter(cacheList);
  scrollLoopLogic.Initialize(objItemListPrefab, scrolLoop, myUnitModelList);
  scrollLoopLogic.OnScrollUp = Method(this, &CardBaseListController::OnScrollUp);
  scrollLoopLogic.OnScrollDown = Method(this, &CardBaseListController::OnScrollDown);
  if (objPopupInnerSort) SortPopup()->Init();
  if (cardMultiFilterController) cardMultiFilterController->Initialize();
}

CardBaseListController::Cards CardBaseListController::OwnedCards() {
  const SharedList<DeckCardDataRecord> deckCards = DeckCardDataModelRepository::Instance()->allRecordList();
  return seq::Select(CardDataModelRepository::Instance()->allRecordList(),
                     [&](const auto& record) { return MakeShared<CardDetailParamEntity>(record, deckCards); });
}

// Tells whether a kept list still matches the stored cards in lock, deck use and growth. Order
// doesn't matter: cards 1 and 2 match 2 and 1, while 1 and 3 fail because 3 isn't found. Equal
// sizes are checked first, since the loop would miss an owned card that the kept list lacks.
bool CardBaseListController::ShowsAsStored(const Cards& kept, const Cards& owned) {
  if (kept.size() != owned.size()) return false;
  std::map<int64_t, Card> stored;
  for (const Card& card : owned) stored.emplace(card->cardDataId, card);
  return seq::All(kept, [&](const Card& card) {
    const auto found = stored.find(card->cardDataId);
    if (found == stored.end()) return false;
    const CardDetailParamEntity& as = *found->second;
    return card->lockFlg == as.lockFlg && card->deckFlg == as.deckFlg && card->Growth() == as.Growth();
  });
}

CardBaseListController::Cards CardBaseListController::CreateDataList() {
  return seq::Where(OwnedCards(), [](const Card& card) { return !card->IsMaterialCard(); });
}

// Only the first open event counts. Without one, or without quest content, it returns early and
// the cards keep their effect fields as they are. The effects are written into the shared card
// objects, so lists holding the same cards see them too.
void CardBaseListController::SetEventEffectDataList(const Cards& detailDataList) {
  const auto event = seq::FirstOrDefault(EventSceneLogic::GetOpenBattleContentEvents());
  const auto content = event ? event->GetBattleQuestContent() : nullptr;
  if (!content) return;
  for (const Card& card : detailDataList) {
    card->lstEventEffect =
        EventSpecialEffectMstModelRepository::Instance()->GetListByCardMstIdAndEventTypeAndEventMstId(
            card->cardMstId, CommonConst::EVENT_SPECIAL_EFFECT_QUEST, content->ContentMstId);
    card->eventEffectFlg = !card->lstEventEffect.empty();
  }
}

void CardBaseListController::RemakeCardIconList() {
  myUnitModelList = execSortAndFilter(cacheList);
  // The scroll goes back to the start before the new data is set, since a shorter list might not
  // reach the old position.
  scrolLoop->ResetScroll();
  scrollLoopLogic.ReInitData(myUnitModelList);
  Refresh();
  CheckEmptyCard();
}

void CardBaseListController::Refresh() {
  // Starts at the model shown by the first cell. With an offset of 20, 50 cells and 65 models, the
  // first 45 cells show models 20 to 64 and the last 5 are hidden.
  size_t index = scrolLoop->iOffPieceCounter;
  for (const Ref<SceneObject>& cell : scrolLoop->GetObjList()) {
    cell->SetActive(index < myUnitModelList.size());
    if (index < myUnitModelList.size()) CreateUnitCell(myUnitModelList[index], cell, 0, false);
    ++index;
  }
}

void CardBaseListController::OnScrollUp(const Ref<SceneObject>& obj, const Card& model) { ShowScrolledIn(obj, model); }
void CardBaseListController::OnScrollDown(const Ref<SceneObject>& obj, const Card& model) {
  ShowScrolledIn(obj, model);
}

void CardBaseListController::ShowScrolledIn(const Ref<SceneObject>& obj, const Card& model) {
  UserInventoryManager::Instance()->MarkAsRemoveCard(model);
  CreateUnitCell(model, obj, 0, false);
}

CardBaseListController::Cards CardBaseListController::execSortAndFilter(const Cards& detailDataList) {
  return CardSortUtility::SortAndMultiFilter(detailDataList, Option());
}

int CardBaseListController::StoredSortType() { return Option().sortType; }

Ref<SortFilterPopupController> CardBaseListController::SortPopup() const {
  return objPopupInnerSort->GetComponent<SortFilterPopupController>();
}

// Prepares the popup's tab and its closing step; OpenSortPopup is what puts it on the screen. On
// closing, the list is rebuilt and the filter mark updated before the popup goes.
void CardBaseListController::PopupOpenSort() {
  SortPopup()->ResetTab();
  SortPopup()->CloseSortWindow = Guard([this] {
    RemakeCardIconList();
    if (cardMultiFilterController) cardMultiFilterController->UpdateFilterActive();
    objPopupInnerSort->GetComponent<PopupInner>()->ClosePopup();
  });
}

void CardBaseListController::OpenSortPopup() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupInnerSort, Localize("表示変更"));
}

void CardBaseListController::OpenDetailFromIcon(const Ref<CardIconBaseView>& icon, CardDetailRoute route,
                                                Callback<void(const Card&, bool)> afterClose) {
  const Card card = icon->GetData()->cardDetailParamEntity;
  // Taken before the detail opens, as the card's abilities may grow while it is open;
  // isInitializeList later compares this snapshot with the stored ones.
  const auto abilities = CardSpecialAbilityDataModelRepository::Instance()->GetListByCardDataId(card->cardDataId);
  PopupManager::Instance()->ShowPopUp(
      card, route, Guard([icon, abilities, afterClose = std::move(afterClose)](const Card& closed) {
        icon->SetUI(ClassCardCommonData::Of(UserInventoryManager::Instance()->MarkAsReadCard(closed)), true);
        afterClose(closed, isInitializeList(closed->cardDataId, abilities));
      }));
}

std::string CardBaseListController::OwnedCountText(int count, int capacity) {
  // Only a count above the capacity turns red: 1200 of 1000 shows a red 1,200, while 1000 of 1000
  // stays plain.
  return Format(count > capacity ? "<color=red>{0:#,0}</color>/{1:#,0}" : "{0:#,0}/{1:#,0}", count, capacity);
}

// The callback runs when AwaitLoader ends, that is, once finishLoader is true; if it already is,
// there is nothing to wait for.
void CardBaseListController::CheckFinishInitData(Callback<> callback) {
  StartRoutine(AwaitLoader(), std::move(callback));
}

Routine CardBaseListController::AwaitLoader() {
  co_await Until([this] { return finishLoader; });
}

void CardBaseListController::CheckEmptyCard() {
  objEmptyCardText->SetActive(myUnitModelList.empty());
  ChangeEmptyText();
}

void CardBaseListController::ChangeEmptyText() {
  const CardSortOption& option = Option();
  // The first matching filter names the kind of card, so the order of the tests decides if several
  // hold.
  const std::string kind = option.IsGearCardForMulti()       ? "キャラクター"
                           : option.IsZederirCardForMulti()  ? "魔道具"
                           : option.IsMaterialCardForMulti() ? "素材"
                                                             : "";
  if (textEmpty) textEmpty->SetText("該当する" + kind + "を所持していません。");
}

// True if the card has gained an ability or one has risen in level. Going from one ability at
// level 1 to the same at level 2 is true; an unchanged set is false, and so is swapping one
// ability for another, since the count stays equal and no id matches.
bool CardBaseListController::isInitializeList(
    int64_t cardDataId, const SharedList<CardSpecialAbilityDataRecord>& beforeSpecialAbilityList) {
  const auto abilities = CardSpecialAbilityDataModelRepository::Instance()->GetListByCardDataId(cardDataId);
  return abilities.size() > beforeSpecialAbilityList.size() || seq::Any(abilities, [&](const auto& now) {
           return seq::Any(beforeSpecialAbilityList, [&](const auto& before) {
             return before->specialAbilityMstId == now->specialAbilityMstId &&
                    before->specialAbilityLevel < now->specialAbilityLevel;
           });
         });
}

}  // namespace Lumo
