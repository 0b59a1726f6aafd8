/*
 * Lets the player move cards between the owned list and the reserve, using one list controller for
 * both tabs. The toggles decide which side is shown and in which direction a move goes, while
 * CardStockShareVariable holds the picked ids in tap order. Cards arrive through a callback, at
 * once from memory or later from the server, and only then are list, selection and labels replaced
 * together. Input is held back by FilterManager's waiting state during a tab change or a move, so
 * each way out of those has to release it.
 */
#include "outgame/card/stock/card_stock_list_screen.h"

#include <algorithm>

#include "api/endpoints/stock_api.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "data/master/evolution_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/shop_transition_data.h"
#include "screen/ui_sound.h"

namespace Lumo {
namespace {

using Stock = CardStockShareVariable;
using Tab = CardStockListBaseListController::eTabType;

// The 1-based place in the selection, 0 when not picked: with {8, 3}, card 3 gives 2 and card 5
// gives 0.
int SelectionPlace(int64_t cardDataId) {
  const auto& ids = Stock::SeletedCardsIndex;
  const auto found = std::find(ids.begin(), ids.end(), cardDataId);
  return found == ids.end() ? 0 : static_cast<int>(found - ids.begin()) + 1;
}

int SelectedCount() { return static_cast<int>(Stock::SeletedCardsIndex.size()); }

const UserDataRecord& User() { return *UserDataModelRepository::Instance()->GetUserData(); }

void Toast(const Errors& errors) {
  // Only the first error is shown, and an empty list shows nothing.
  if (!errors.empty()) AlertMessageManager::Instance()->Show(errors.front()->reason);
}

}  // namespace

void CardStockLimitConfirmPopupController::SetUI(const ClassData& data) {
  textCardCount->SetText(Format("{0} / {1}", data.currentNum, data.maxNum));
}

void CardStockListPrefab::Pick() { view->controller->OnClickIcon(*this); }
void CardStockListPrefab::Unpick() { view->controller->OnClickIconRemove(*this); }
void CardStockListPrefab::Inspect() { view->controller->LongTapIcon(Icon()); }

// The view.

void CardStockListView::SetUIList(const std::vector<Shared<PickedCardCell::ClassData>>& list) {
  // Cells take data by position and stop where the shorter side ends; cells left over are not
  // changed.
  size_t index = 0;
  for (const Ref<SceneObject>& cell : controller->scrolLoop->GetObjList()) {
    if (index >= list.size()) break;
    const auto prefab = cell->GetComponent<CardStockListPrefab>();
    prefab->view = this;
    prefab->SetUI(list[index++]);
  }
}

void CardStockListView::SetUISortType(int sortType) {
  for (const Ref<SceneObject>& cell : controller->scrolLoop->GetObjList()) {
    const auto prefab = cell->GetComponent<CardStockListPrefab>();
    if (prefab->Icon()) prefab->SetUISort(static_cast<CardIconBaseView::SortVisibleMode>(sortType));
  }
}

void CardStockListView::SetTextCardCount(int cardNum, int maxNum) {
  textCardCountOn->SetText(Format("{0}/{1}", cardNum, maxNum));
}

void CardStockListView::SetTextStockCardCount(int cardNum, int maxNum) {
  textStockCardCountOn->SetText(Format("{0}/{1}", cardNum, maxNum));
}

// Clears the marks on the cells only. The ids are a separate matter, and callers empty them first
// with ClearValue.
void CardStockListView::RemoveAllSelect() {
  for (const Ref<SceneObject>& cell : controller->scrolLoop->GetObjList())
    cell->GetComponent<CardStockListPrefab>()->RemoveSelect();
}

// updateButtonAlpha is told whether the button is unavailable, hence the negation here and in the
// next method.
void CardStockListView::SetActiveButtonReset(bool isActive) { CardLogic::updateButtonAlpha(buttonReset, !isActive); }
void CardStockListView::SetActiveButtonOk(bool isActive) { CardLogic::updateButtonAlpha(buttonOk, !isActive); }
void CardStockListView::SetTextButtonOk(const std::string& text) { textButtonOk->SetText(text); }

// The list.

int CardStockListBaseListController::OwnedCount() {
  // Owned and reserve counts come from the repositories at each call, not from the cached tab
  // lists, so they do not depend on which tab has been loaded.
  return seq::Size(CardDataModelRepository::Instance()->allRecordList());
}

int CardStockListBaseListController::ReserveCount() {
  return seq::Size(CardStockDataModelRepository::Instance()->allRecordList());
}

// The toggle changes as soon as it is tapped, while currentTabType follows only when the new list
// is shown. During loading the two can differ.
bool CardStockListBaseListController::isStockView() const { return toggleToStockList->IsOn(); }

void CardStockListBaseListController::Initialize() {
  // The rest of the setup waits in the callback until the cards are there. On the owned tab that
  // callback runs before this method returns, on the reserve tab possibly after the server has
  // answered.
  finishLoader = false;
  myUnitModelList.clear();
  CreateDataListAsync(Guard([this](const Cards& cards) {
                        loaded = cards;
                        CardBaseListController::Initialize();
                        Stock::ClearValue();
                        finishLoader = true;
                        setUI();
                      }),
                      Guard([this] { RefuseTab(isStockView() ? Tab::Stock : Tab::Card); }));
}

void CardStockListBaseListController::CreateDataListAsync(OnCards action, Callback<> onFailed) {
  if (isStockView()) {
    // An empty list counts as not loaded, so an empty reserve is requested again each time.
    // Storing the result is left to the callers.
    if (!stockCardList.empty()) return action(stockCardList);
    StockApi::GetStockCardDataList(
        Guard([this, action](const Shared<StockCardDataRes>& res) {
          // Fetched once and handed to each new entity, instead of once per card.
          const SharedList<DeckCardDataRecord> deckCards = DeckCardDataModelRepository::Instance()->allRecordList();
          Cards cards = seq::Select(res->CardDataList, [&](const Shared<CardDataRecord>& record) {
            return MakeShared<CardDetailParamEntity>(record, deckCards);
          });
          SetEventEffectDataList(cards);
          action(cards);
        }),
        Guard([onFailed](const Errors& errors) {
          Toast(errors);
          onFailed();
        }),
        Guard([onFailed](const ApiCall&, const TelmoHttpException&) { onFailed(); }));
    return;
  }
  if (!cardDataList.empty()) return action(cardDataList);
  Cards cards = OwnedCards();
  SetEventEffectDataList(cards);
  action(cards);
}

CardBaseListController::Cards CardStockListBaseListController::execSortAndFilter(const Cards& detailDataList) {
  Cards sorted = CardBaseListController::execSortAndFilter(detailDataList);
  // Moves deck cards behind the others without disturbing the chosen sort within either group: A,
  // B (deck), C, D (deck) becomes A, C, B, D.
  std::stable_partition(sorted.begin(), sorted.end(), [](const Card& card) { return !card->deckFlg; });
  return sorted;
}

void CardStockListBaseListController::setUI() {
  // The cells need their data before allselectedProcess, which reads isSelect from each active
  // one.
  view->SetUIList(seq::Select(myUnitModelList, [](const Card& card) { return settingUIData(card); }));
  Refresh();
  view->SetUISortType(StoredSortType());
  allselectedProcess();
  updateUI();
}

Shared<CardStockListBaseListController::ClassData> CardStockListBaseListController::settingUIData(const Card& entity) {
  const auto data = MakeShared<ClassData>();
  data->cardData = ClassCardCommonData::Of(entity);
  data->isCanClick = canClick(*entity);
  // Taken from the shared ids, so a cell that is set up again shows the number it had.
  data->iSelectNo = SelectionPlace(entity->cardDataId);
  data->isSelect = data->iSelectNo > 0;
  return data;
}

void CardStockListBaseListController::CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj,
                                                     int, bool) {
  CardStockListPrefab& cell = *unitIconObj->GetComponent<CardStockListPrefab>();
  cell.view = view;
  cell.SetUI(settingUIData(unitIconEntity));
  cell.SetUISort(static_cast<CardIconBaseView::SortVisibleMode>(StoredSortType()));
  // Only this cell needs its cover worked out; the others are unaffected by its creation.
  allselectedProcessPieces(cell);
}

std::vector<Ref<PickedCardCell>> CardStockListBaseListController::ActiveCells() {
  std::vector<Ref<PickedCardCell>> cells;
  for (const Ref<SceneObject>& cell : scrolLoop->GetObjList()) {
    if (cell->IsActiveSelf()) cells.push_back(cell->GetComponent<CardStockListPrefab>());
  }
  return cells;
}

Ref<PickedCardCell> CardStockListBaseListController::getCardStockListPrefab(int64_t cardDataId) {
  for (const auto& cell : ActiveCells()) {
    if (cell->GetData()->cardData->iCardDataId == cardDataId) return cell;
  }
  return nullptr;
}

bool CardStockListBaseListController::isSelectCardMax() const {
  // Tests the side the cards would move to: from the reserve that is the owned limit, otherwise
  // the reserve limit. With 195 owned, a limit of 200 and 5 picked, 200 >= 200 holds and a sixth
  // card is refused.
  return isStockView() ? OwnedCount() + SelectedCount() >= User().maxCard
                       : ReserveCount() + SelectedCount() >= User().maxCardStock;
}

// The separate cap on a single move, whatever room the other side has. OnClickIcon adds nothing
// once it is reached, so the equality test is enough.
bool CardStockListBaseListController::getSelectCardMaxCount() { return SelectedCount() == kMostPerMove; }

void CardStockListBaseListController::allselectedProcess() {
  for (const auto& cell : ActiveCells()) allselectedProcessPieces(*cell);
}

void CardStockListBaseListController::allselectedProcessPieces(PickedCardCell& cell) {
  // Picked cells are covered in any case; the others only when no further card can be added.
  if (cell.GetData()->isSelect) {
    cell.SetActiveCover(true);
  } else {
    cell.SetActiveCover(getSelectCardMaxCount() || isSelectCardMax());
  }
}

void CardStockListBaseListController::OnClickIcon(PickedCardCell& cell) {
  // The popups appear only when the target is full before any selection counts. If it is the picks
  // themselves that use up the room, the check further down ignores the tap silently, as the
  // covers already show it.
  if (!isStockView() && ReserveCount() >= User().maxCardStock) {
    popupStockLimitConfirm->SetUI({ReserveCount(), User().maxCardStock});
    PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popupStockLimitConfirm->Object(),
                                        Localize("控え所持数オーバー"));
    return;
  }
  if (isStockView() && OwnedCount() >= User().maxCard) {
    popupCardMax->Initialize();
    PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popupCardMax->Object(), "");
    return;
  }
  if (isSelectCardMax() || getSelectCardMaxCount()) return;
  // The id goes in first, so SelectedCount() is already the number of this card. The covers come
  // after it because this pick may be the one that reaches a limit.
  Stock::SeletedCardsIndex.push_back(cell.GetData()->cardData->iCardDataId);
  cell.SetUISelectNum(true, SelectedCount());
  allselectedProcess();
  updateUI();
}

void CardStockListBaseListController::OnClickIconRemove(PickedCardCell& cell) {
  // Erased before the covers are worked out again, since one pick fewer can free the remaining
  // cells. The renumbering then closes the gap: after removing the first of three, 2 and 3 become
  // 1 and 2.
  std::erase(Stock::SeletedCardsIndex, cell.GetData()->cardData->iCardDataId);
  cell.RemoveSelect();
  allselectedProcess();
  reIndexingProcess();
  updateUI();
}

void CardStockListBaseListController::reIndexingProcess() {
  for (const auto& cell : ActiveCells()) {
    const int place = SelectionPlace(cell->GetData()->cardData->iCardDataId);
    // Cells that are not picked have place 0 and are left as they are.
    if (place > 0) cell->SetUISelectNum(true, place);
  }
}

void CardStockListBaseListController::updateCardNum() {
  view->SetTextCardCount(OwnedCount(), User().maxCard);
  view->SetTextStockCardCount(ReserveCount(), User().maxCardStock);
}

void CardStockListBaseListController::updateUI() {
  updateCardNum();
  // The filter controller may be absent, so it is checked before use.
  if (cardMultiFilterController) cardMultiFilterController->UpdateFilterActive();
  const auto header = HeaderFooterController::Instance();
  if (isStockView()) {
    header->SetHeaderTextName(Localize("控え一覧"));
    header->SetExplainText(
        Localize("控えキャラクターや魔道具、素材を確認したり、所持一覧に移動したりすることができます。"));
    view->SetTextButtonOk(Localize("所持へ移動"));
  } else {
    header->SetHeaderTextName(Localize("所持一覧"));
    header->SetExplainText(
        Localize("所持キャラクターや魔道具、素材の一覧を確認したり、控え一覧に移動したりすることができます。"));
    view->SetTextButtonOk(Localize("控えへ移動"));
  }
  view->SetActiveButtonReset(SelectedCount() > 0);
  view->SetActiveButtonOk(SelectedCount() > 0);
  CheckEmptyCard();
}

void CardStockListBaseListController::OnClickToStockList() {
  // Does nothing unless the toggle really is on, so a call for a tab being switched off starts no
  // load.
  if (toggleToStockList->IsOn()) ChangeTab(Tab::Stock);
}

void CardStockListBaseListController::OnClickToCardList() {
  if (toggleToCardList->IsOn()) ChangeTab(Tab::Card);
}

void CardStockListBaseListController::ChangeTab(Tab tab) {
  UiSound::PlayConfirm();
  // Lifted again by ShowTab on success and by RefuseTab on failure.
  FilterManager::Instance()->SetWaiting(true);
  CreateDataListAsync(Guard([this, tab](const Cards& cards) { ShowTab(tab, cards); }),
                      Guard([this, tab] { RefuseTab(tab); }));
}

void CardStockListBaseListController::ShowTab(Tab tab, const Cards& cards) {
  FilterManager::Instance()->SetWaiting(false);
  (tab == Tab::Stock ? stockCardList : cardDataList) = cards;
  // The direction of a move follows the tab, so ids picked on the tab being left must not survive
  // into the new one, where they would be sent the wrong way.
  Stock::ClearValue();
  view->RemoveAllSelect();
  // ExecFilter comes after the new cards are in cacheList, so that the list is filtered from the
  // new tab's cards.
  cacheList = cards;
  ExecFilter();
  updateUI();
  currentTabType = tab;
}

// The other tab turns back on, and its list stays.
void CardStockListBaseListController::RefuseTab(Tab tab) {
  FilterManager::Instance()->SetWaiting(false);
  (tab == Tab::Stock ? toggleToCardList : toggleToStockList)->SetOnSilently(true);
  updateUI();
}

void CardStockListBaseListController::OnClickReset() {
  // With nothing picked there is nothing to redraw; only the cancel sound is played.
  if (SelectedCount() == 0) return UiSound::PlayCancel();
  UiSound::PlayConfirm();
  Stock::ClearValue();
  view->RemoveAllSelect();
  allselectedProcess();
  updateUI();
}

void CardStockListBaseListController::OnClickSaveToStockData() {
  if (SelectedCount() == 0) {
    UiSound::PlayCancel();
    AlertMessageManager::Instance()->Show(Localize("移動させたいキャラクターや魔道具、素材を選択してください"));
    return;
  }
  UiSound::PlayConfirm();
  FilterManager::Instance()->SetWaiting(true);
  // Takes any response type because both endpoints share it. The selection is dropped before the
  // reload so that the moved cards are not marked again, and the waiting state stays on until
  // FinishMove ends.
  const auto moved = Guard([this](const auto&) {
    Stock::ClearValue();
    Reload(Guard([this] { StartRoutine(FinishMove()); }));
  });
  // The picked ids are kept on refusal, so the player can try again without choosing anew.
  const auto refused = Guard([](const Errors& errors) {
    Toast(errors);
    FilterManager::Instance()->SetWaiting(false);
  });
  // The shown tab gives the direction: the reserve sends cards back to the owned list, the owned
  // list sends them to the reserve.
  if (isStockView()) {
    StockApi::SaveFromStock(Stock::SeletedCardsIndex, moved, refused);
  } else {
    StockApi::SaveToStock(Stock::SeletedCardsIndex, moved, refused);
  }
}

Routine CardStockListBaseListController::FinishMove() {
  // The message appears one second after the reload and input returns a second later, two seconds
  // in all.
  co_await Seconds(1);
  ShowFinishMessage();
  co_await Seconds(1);
  ReleaseLoadingView();
}

void CardStockListBaseListController::ShowFinishMessage() {
  AlertMessageManager::Instance()->Show(Localize("移動しました。"));
}
void CardStockListBaseListController::ReleaseLoadingView() { FilterManager::Instance()->SetWaiting(false); }

void CardStockListBaseListController::Reload(Callback<> callback) {
  // A move changes both sides, so both lists are emptied; otherwise CreateDataListAsync would
  // return the cards from before it.
  cardDataList.clear();
  stockCardList.clear();
  // Fixed before the request, so the answer is stored under the tab it was asked for.
  const Tab tab = isStockView() ? Tab::Stock : Tab::Card;
  CreateDataListAsync(Guard([this, tab, callback](const Cards& cards) {
                        (tab == Tab::Stock ? stockCardList : cardDataList) = cards;
                        cacheList = cards;
                        RemakeCardIconListKeepPosition();
                        updateUI();
                        callback();
                      }),
                      Guard([this, tab] { RefuseTab(tab); }));
}

void CardStockListBaseListController::RemakeCardIconListKeepPosition() {
  myUnitModelList = execSortAndFilter(cacheList);
  scrollLoopLogic.Refresh(myUnitModelList, true);
  CheckEmptyCard();
}

void CardStockListBaseListController::LongTapIcon(const Ref<CardIconBaseView>& icon) {
  const Card card = icon->GetData()->cardDetailParamEntity;
  const auto abilities = CardSpecialAbilityDataModelRepository::Instance()->GetListByCardDataId(card->cardDataId);
  // Remembered from before the popup, where the player may change the card's party state.
  const bool wasInParty = card->deckFlg;
  // Uses the tab whose cards are actually shown, not the toggle, to choose the popup's route.
  const CardDetailRoute route = currentTabType == Tab::Stock ? CardDetailRoute::RouteF : CardDetailRoute::RouteA;
  PopupManager::Instance()->ShowPopUp(
      card, route, Guard([this, icon, abilities, wasInParty](const Card& closed) {
        icon->SetUI(ClassCardCommonData::Of(UserInventoryManager::Instance()->MarkAsReadCard(closed)), true);
        reIndexingProcess();
        // This case drops the selection before reloading. A mere change of party state keeps it,
        // but still needs the reload, because deck cards are sorted to the end.
        if (isInitializeList(closed->cardDataId, abilities)) {
          Stock::ClearValue();
          Reload(nullptr);
        } else if (closed->deckFlg != wasInParty) {
          Reload(nullptr);
        }
      }));
}

void CardStockListBaseListController::PopupOpenSort() {
  UiSound::PlayConfirm();
  CardBaseListController::PopupOpenSort();
  OpenSortPopup();
}

// The screen.

void CardStockListBaseController::Initialize(const Shared<BaseInitialData>&) {
  PlayerMng::Instance()->CardSortOptionLsd.Value->SetKindIsOn(CardSortOption::MaterialOfOwnType, false);
  PlayerMng::Instance()->CardSortOptionLsd.Save();
  BgmCallLogic::PlayBgmCardMenu();
  HeaderFooterController::Instance()->SetHelpButtonOpenUrl(CommonConst::WebViewUrls::HelpPossession());
  // The popups and the shop callback are set before the list is initialized, so they are in place
  // by the time cells can be tapped.
  controller->popupStockLimitConfirm = stockLimitPopup;
  controller->popupCardMax = cardMaxPopup;
  controller->onClickShop = Method(this, &CardStockListBaseController::OnClickShopPage);
  controller->Initialize();
  // The opening animation and the removal of the loading sign wait for the list's data, which may
  // still be on its way.
  controller->CheckFinishInitData(Guard([this] {
    SceneOpenAnim();
    PopupManager::Instance()->SetActiveMiniLoading(false);
  }));
}

void CardStockListBaseController::OnClickShopPage() {
  const auto data = MakeShared<ShopTransitionData>();
  data->ShopType = ShopTransitionData::Type::TYPE_EXTENSION;
  data->ItemMstId = 0;
  data->ShopHeaderName = Localize("アイテムパックを購入");
  // The shop scene is started from the callback of the closing animation. The lambda keeps its own
  // hold on data, which therefore outlasts this method.
  SceneCloseAnim(Unowned([data] { SceneLoader::Instance()->StartAddScene(SceneName::ShopList, data); }));
}

}  // namespace Lumo
