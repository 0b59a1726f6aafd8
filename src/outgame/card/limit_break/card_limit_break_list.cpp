/*
 * Decides which cards can be limit-broken and which copies can feed them, and fills the base list
 * and the material list. Both lists take their cards from one cache in the shared variables, then
 * filter, sort and move the selectable ones to the front; cells are filled one frame later.
 * Tapping a base card stores it and opens the info scene, and tapping a material stores it and
 * returns to the scene that asked. The material list reads the stored base throughout, so a base
 * has to be chosen before it is initialized.
 */
#include "outgame/card/limit_break/card_limit_break_list.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/user_repositories.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/list/card_sort_utility.h"
#include "screen/header/header_footer_controller.h"

namespace Lumo {

namespace {

using Share = CardLimitBreakShareVariable;
using Card = CardBaseListController::Card;
using Cards = CardBaseListController::Cards;

// Selectable cards first, the rest after, each in the order given.
template <class Test>
Cards SelectableFirst(Cards cards, Test selectable) {
  // The partition has to be stable, or the sort made just before would be lost. With cards 1 to 4
  // of which 2 and 4 are selectable, the result is 2, 4, 1, 3.
  std::stable_partition(cards.begin(), cards.end(), [&](const Card& card) { return selectable(*card); });
  return cards;
}

// Looks up with find so that a query never adds an entry. An unknown serial gives 0, which makes a
// card at stage 0 count as already at its highest stage.
int HighestStage(int serial) {
  const auto found = Share::limitBreakMaxLevelList.find(serial);
  return found == Share::limitBreakMaxLevelList.end() ? 0 : found->second;
}

const CardSortOption& StoredOption() { return *PlayerMng::Instance()->CardSortOptionLsd.Value; }

int OwnedCount() { return seq::Size(CardDataModelRepository::Instance()->allRecordList()); }
int MaxCards() { return UserDataModelRepository::Instance()->GetUserData()->maxCard; }

}  // namespace

void EnsureLimitBreakCardCache() {
  // A non-empty list is kept as it is, so code that changes the owned cards has to clear or trim
  // the cache before the lists are reloaded.
  if (!Share::selecteCardList.empty()) return;
  const SharedList<DeckCardDataRecord> deckCards = DeckCardDataModelRepository::Instance()->allRecordList();
  SharedList<CardDetailParamEntity> cards;
  for (const auto& record : CardDataModelRepository::Instance()->allRecordList()) {
    const Card card = cards.emplace_back(MakeShared<CardDetailParamEntity>(record, deckCards));
    // Copies share a serial, so the master rows are read once per serial, not once per card.
    if (Share::limitBreakMaxLevelList.contains(card->serial)) continue;
    int highest = 0;
    // Takes the largest stage among the serial's rows: stages 0, 1, 2, 3 and 4 give 4. A serial
    // without rows is stored as 0.
    for (const auto& stage : CardMstModelRepository::Instance()->GetListBySerial(card->serial))
      highest = std::max(highest, stage->limitBreakLevel);
    Share::limitBreakMaxLevelList[card->serial] = highest;
  }
  Share::selecteCardList = cards;
}

// --- the base list ---

void CardLimitBreakBaseListController::Initialize() {
  // canLimitBreakCard and CanClick read these members, so they are loaded before the base class's
  // Initialize gets a chance to ask for the list.
  userDataRecord = UserDataModelRepository::Instance()->GetUserData();
  cardLimitBreakPriceMstList = CardLimitBreakPriceMstModelRepository::Instance()->allRecordList();
  cardMaxLevelList = CardLevelMstModelRepository::Instance()->GetListByExp(0);
  CardBaseListController::Initialize();
  HeaderFooterController::Instance()->SetExplainText(
      Localize("リミットブレイクする対象を選択してください。対象を変更すると素材はリセットされます。長押しで詳細を確認"
               "できます。"));
  view->SetUINum(OwnedCount(), userDataRecord->maxCard);
  FillCellsNextFrame();
}

Cards CardLimitBreakBaseListController::CreateDataList() {
  const SharedList<CardLevelMstRecord> levels = CardLevelMstModelRepository::Instance()->allRecordList();
  EnsureLimitBreakCardCache();
  // The flags are worked out again on each call even if the cache is reused, because they depend
  // on money and items that change between visits. They are keyed by cardDataId, since two copies
  // of one serial can differ in level and stage.
  for (const Card& card : Share::selecteCardList)
    Share::canLimitBreakList[card->cardDataId] = canLimitBreakCard(*card, levels, Share::selecteCardList);
  return Share::selecteCardList;
}

// A card passes if it is at its level cap or has the items instead, isn't at its highest stage,
// the price is covered, and another usable copy is owned. Locks and decks are not looked at here;
// IsCandidate does that for each material.
bool CardLimitBreakBaseListController::canLimitBreakCard(const CardDetailParamEntity& card,
                                                         const SharedList<CardLevelMstRecord>& cardLevelMstList,
                                                         const Cards& cardDetailParamEntityList) const {
  const int need = CardLogic::GetNeedLimitBreakItemCount(card.rarity);
  const auto keys = ItemDataModelRepository::Instance()->GetByItemMstId(CommonConst::LIMIT_BREAK_ITEM_ID);
  // A card at stage 0 never takes the item route and has to reach its level cap. From stage 1 the
  // item count decides: with a need of 5, holding 5 passes and holding 4 falls back to the level
  // check. No item record means no item route.
  const bool itemRoute = keys && card.limitBreakLevel != 0 && (card.limitBreakLevel < 1 || keys->num >= need);
  if (!itemRoute && !checkCardLevelMax(card, cardLevelMstList)) return false;
  if (card.limitBreakLevel == HighestStage(card.serial)) return false;
  const std::string type = EnumName(card.type);
  // The price row is that of the stage being reached, so a card at stage 2 looks for stage 3.
  // Without a row no price is checked, and money equal to the price is enough.
  const auto price = seq::Find(cardLimitBreakPriceMstList, [&](const auto& row) {
    return row->type == type && row->rarity == card.rarity && row->limitBreakLevel == card.limitBreakLevel + 1;
  });
  if (price && userDataRecord->virtualMoney < price->limitBreakPrice) return false;
  return seq::Any(cardDetailParamEntityList, [&](const Card& other) {
    return other->serial == card.serial && other->cardDataId != card.cardDataId && !other->IsLimitBreakMaxLevel();
  });
}

bool CardLimitBreakBaseListController::checkCardLevelMax(const CardDetailParamEntity& card,
                                                         const SharedList<CardLevelMstRecord>& cardLevelMstList) {
  // Cards of rarity 2 or lower need the level cap only for their first limit break.
  if (card.rarity <= 2 && card.limitBreakLevel > 0) return true;
  const std::string type = EnumName(card.type);
  // The cap is the highest level listed for this rarity, type and stage. If the rows run from 1 to
  // 40, level 39 fails and level 40 passes. With no matching row the cap stays 0, so a card of
  // level 0 or above passes.
  int cap = 0;
  for (const auto& row : cardLevelMstList) {
    if (row->rarity == card.rarity && row->type == type && row->limitBreakLevel == card.limitBreakLevel)
      cap = std::max(cap, row->level);
  }
  return card.currentLevel >= cap;
}

// Decides whether the cell can be tapped, which is separate from CanLimitBreak: a card that can't
// be limit-broken now may still be opened. The row is matched on rareBreakLevel, and a card
// without a row is tappable with no further check.
bool CardLimitBreakBaseListController::CanClick(const CardDetailParamEntity& card) const {
  const std::string type = EnumName(card.type);
  const auto cap = seq::Find(cardMaxLevelList, [&](const auto& row) {
    return row->rarity == card.rarity && row->type == type && row->rareBreakLevel == card.rareBreakLevel;
  });
  if (!cap) return true;
  if (cap->level == card.currentLevel) return false;
  return card.limitBreakLevel != HighestStage(card.serial);
}

// A card that CreateDataList hasn't judged yet counts as not ready.
bool CardLimitBreakBaseListController::CanLimitBreak(const CardDetailParamEntity& card) const {
  const auto found = Share::canLimitBreakList.find(card.cardDataId);
  return found != Share::canLimitBreakList.end() && found->second;
}

Cards CardLimitBreakBaseListController::execSortAndFilter(const Cards& detailDataList) {
  Cards shown = detailDataList;
  // The filter runs first, then the sort, and the selectable cards move forward last; sorting
  // after that would mix them in again.
  if (cardMultiFilterController && cardMultiFilterController->IsOnGeneralCard())
    shown = seq::Where(shown, [this](const Card& card) { return CanLimitBreak(*card); });
  shown = CardSortUtility::SortAndMultiFilter(shown, StoredOption());
  return SelectableFirst(shown, [this](const CardDetailParamEntity& card) { return CanClick(card); });
}

// Base and material are matched by cardDataId, so other copies of the same character stay
// unmarked. Both shared entries are dereferenced, so they have to hold an entity even before
// anything is picked.
CardLimitBreakBaseListPrefab::ClassData CardLimitBreakBaseListController::CellData(const Card& card) const {
  return {.cardData = ClassCardCommonData::Of(card),
          .isCanClick = CanClick(*card),
          .isCanLimitBreak = CanLimitBreak(*card),
          .isBase = card->cardDataId == Share::baseCardInfo->cardDataId,
          .isMaterial = card->cardDataId == Share::materialCardInfo->cardDataId};
}

void CardLimitBreakBaseListController::FillCellsNextFrame() { StartRoutine(FillCells()); }

Routine CardLimitBreakBaseListController::FillCells() {
  // myUnitModelList is read after this wait, so the cells show the list as it stands on the next
  // frame.
  co_await NextFrame();
  const int sortType = StoredSortType();
  view->SetUIList(seq::Select(myUnitModelList, [this](const Card& card) { return CellData(card); }));
  view->RemoveNewMarkList(myUnitModelList);
  view->SetUISort(sortType);
  CheckEmptyCard();
  finishLoader = true;
}

void CardLimitBreakBaseListController::CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj,
                                                      int, bool) {
  // A cell made by the scroll loop gets the same CellData as one filled by FillCells, so both ways
  // of filling agree. The view is set before the data.
  const Ref<CardLimitBreakBaseListPrefab> cell = unitIconObj->GetComponent<CardLimitBreakBaseListPrefab>();
  cell->view = view;
  cell->SetUI(CellData(unitIconEntity));
  cell->SetUISort(StoredSortType());
}

void CardLimitBreakBaseListController::RemakeCardIconList() {
  CardBaseListController::RemakeCardIconList();
  view->SetUINum(OwnedCount(), MaxCards());
  FillCellsNextFrame();
}

void CardLimitBreakBaseListController::reload() { Initialize(); }

void CardLimitBreakBaseListController::PopupOpenSort() {
  CardBaseListController::PopupOpenSort();
  OpenSortPopup();
}

void CardLimitBreakBaseListController::LongtapIcon(const Ref<CardIconBaseView>& icon) {
  OpenDetailFromIcon(icon, CardDetailRoute::RouteA, Guard([this](const Card&, bool grown) {
                       // Closing the detail without growth changes nothing. After growth the
                       // shared values are cleared before the reload, because
                       // EnsureLimitBreakCardCache rebuilds only an empty list.
                       if (!grown) return;
                       Share::ClearAllValue();
                       reload();
                     }));
}

void CardLimitBreakBaseListController::OnClickIcon(const CardLimitBreakBaseListPrefab::ClassData& data) {
  // Clearing comes first, so that a material picked for the previous base doesn't carry over and
  // the new base isn't wiped.
  Share::ClearValue();
  Share::baseCardInfo = data.cardData->cardDetailParamEntity;
  baseController->ChangeScene(SceneName::CardLimitBreakInfo);
}

// --- the material list ---

void CardLimitBreakMaterialListController::Initialize() {
  // The card type filter is set to the base's type before the base class's Initialize builds the
  // list.
  CardLogic::SetCardFilterCardType(Share::baseCardInfo->type, false);
  CardBaseListController::Initialize();
  view->SetActive(true);
  HeaderFooterController::Instance()->SetExplainText(
      Localize("素材にするキャラクターを選択してください。ベースと同じキャラクターを素材にすることができます。キャラク"
               "ターを長押しで詳細を確認できます。"));
  view->SetUINum(OwnedCount(), MaxCards());
  view->SetEmptyTextActive(Share::baseCardInfo->type);
  StartRoutine(FillCells());
}

Cards CardLimitBreakMaterialListController::CreateDataList() {
  EnsureLimitBreakCardCache();
  const CardDetailParamEntity& base = *Share::baseCardInfo;
  // Locked copies and copies in a deck stay in the list; CanClick keeps them from being picked.
  return seq::Where(Share::selecteCardList, [&](const Card& card) {
    return card->serial == base.serial && card->cardDataId != base.cardDataId;
  });
}

// withLock is true for tapping and false for the filter, so a locked copy survives the filter but
// can't be tapped. A copy in a deck fails both. Once the base is at its highest stage, no card is
// a candidate.
bool CardLimitBreakMaterialListController::IsCandidate(const CardDetailParamEntity& card, bool withLock) const {
  const CardDetailParamEntity& base = *Share::baseCardInfo;
  if (HighestStage(base.serial) == base.limitBreakLevel) return false;
  if ((withLock && card.lockFlg) || card.deckFlg || card.cardDataId == base.cardDataId) return false;
  if (card.type != base.type || card.serial != base.serial) return false;
  return !card.IsLimitBreakMaxLevel();
}

bool CardLimitBreakMaterialListController::CanClick(const CardDetailParamEntity& card) const {
  return IsCandidate(card, true);
}

bool CardLimitBreakMaterialListController::checkFilterMaterial(const CardDetailParamEntity& card) const {
  return IsCandidate(card, false);
}

Cards CardLimitBreakMaterialListController::execSortAndFilter(const Cards& detailDataList) {
  Cards shown = detailDataList;
  if (cardMultiFilterController && cardMultiFilterController->IsOnGeneralCard())
    shown = seq::Where(shown, [this](const Card& card) { return checkFilterMaterial(*card); });
  shown = CardSortUtility::Sort(shown, StoredOption());
  return SelectableFirst(shown, [this](const CardDetailParamEntity& card) { return CanClick(card); });
}

Routine CardLimitBreakMaterialListController::FillCells() {
  co_await NextFrame();
  const int64_t material = Share::materialCardInfo->cardDataId;
  view->SetUIList(seq::Select(myUnitModelList, [&](const Card& card) {
    // isBase and isSameBase are constants here because CreateDataList has already dropped the base
    // itself and other serials.
    return CardLimitBreakMaterialListPrefab::ClassData{.cardData = ClassCardCommonData::Of(card),
                                                       .isCanClick = CanClick(*card),
                                                       .isBase = false,
                                                       .isMaterial = card->cardDataId == material,
                                                       .isSameBase = true};
  }));
  view->RemoveNewMarkList(myUnitModelList);
  view->SetUISort(StoredSortType());
  // The note's words were chosen by SetEmptyTextActive in Initialize, so that call has to come
  // before this one.
  textEmpty->SetText(view->EmptyNote());
  objEmptyCardText->SetActive(myUnitModelList.empty());
  finishLoader = true;
}

void CardLimitBreakMaterialListController::CreateUnitCell(const Card& unitIconEntity,
                                                          const Ref<SceneObject>& unitIconObj, int, bool) {
  const CardDetailParamEntity& base = *Share::baseCardInfo;
  const Ref<CardLimitBreakMaterialListPrefab> cell = unitIconObj->GetComponent<CardLimitBreakMaterialListPrefab>();
  cell->view = view;
  cell->SetUI(CardLimitBreakMaterialListPrefab::ClassData{
      .cardData = ClassCardCommonData::Of(unitIconEntity),
      .isCanClick = CanClick(*unitIconEntity),
      .isBase = unitIconEntity->cardDataId == base.cardDataId,
      .isMaterial = unitIconEntity->cardDataId == Share::materialCardInfo->cardDataId,
      .isSameBase = unitIconEntity->serial == base.serial});
  cell->SetUISort(StoredSortType());
}

void CardLimitBreakMaterialListController::RemakeCardIconList() {
  CardBaseListController::RemakeCardIconList();
  view->SetUINum(OwnedCount(), MaxCards());
  StartRoutine(FillCells());
}

void CardLimitBreakMaterialListController::reload() { Initialize(); }

void CardLimitBreakMaterialListController::PopupOpenSort() {
  CardBaseListController::PopupOpenSort();
  OpenSortPopup();
}

Ref<CardLimitBreakMaterialListPrefab> CardLimitBreakMaterialListController::getCardLimitBreakPrefab(
    int64_t cardDataId) const {
  for (const Ref<SceneObject>& cell : scrolLoop->GetObjList()) {
    const Ref<CardLimitBreakMaterialListPrefab> prefab = cell->GetComponent<CardLimitBreakMaterialListPrefab>();
    const auto& data = prefab->GetData();
    // Inactive cells are skipped, since a cell out of use may still hold an earlier card's data.
    // The result is null when no active cell shows the card, and callers have to check for that.
    if (cell->IsActiveSelf() && data && data->cardData->cardDetailParamEntity->cardDataId == cardDataId) return prefab;
  }
  return nullptr;
}

void CardLimitBreakMaterialListController::LongtapIcon(const Ref<CardIconBaseView>& icon) {
  OpenDetailFromIcon(
      icon, CardDetailRoute::RouteF, Guard([this, icon](const Card& closed, bool grown) {
        // The cover first follows the lock, then goes on again if the card can't be picked for
        // another reason. An unlocked copy that is in a deck therefore ends up covered.
        icon->SetActiveCover(closed->lockFlg);
        if (const Ref<CardLimitBreakMaterialListPrefab> cell = getCardLimitBreakPrefab(closed->cardDataId)) {
          cell->GetData()->isCanClick = CanClick(*closed) && !closed->lockFlg;
          if (!CanClick(*closed)) icon->SetActiveCover(true);
        }
        if (!grown) return;
        const auto owned = CardDataModelRepository::Instance()->allRecordList();
        // Only cards that are no longer owned leave the cache. The chosen base and material are
        // kept, whereas the base list clears everything after growth.
        std::erase_if(Share::selecteCardList, [&](const Card& cached) {
          return !seq::Any(owned, [&](const auto& record) { return record->cardDataId == cached->cardDataId; });
        });
        reload();
      }));
}

void CardLimitBreakMaterialListController::OnClickIcon(const CardLimitBreakMaterialListPrefab::ClassData& data) {
  Share::materialCardInfo = data.cardData->cardDetailParamEntity;
  // Takes the scene to return to and resets it to CardEnhanceInfo in one step, so a later visit
  // that sets no caller goes there and not to this one's caller.
  const std::string caller = std::exchange(Share::materialListCaller, SceneName::CardEnhanceInfo);
  baseController->StartChangeSceneRemovePageBackHistory(caller);
}

}  // namespace Lumo
