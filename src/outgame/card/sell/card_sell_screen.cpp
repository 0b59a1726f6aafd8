/*
 * Runs the sell list: taps on a cell go through the view to the list controller, which changes the
 * id list in CardSellShareVariable and then redraws numbers, covers, totals and buttons from it.
 * That state is static, so a selection outlives the cells, and the data of a cell is rebuilt from
 * it. The cells are filled one frame after initialization, and the scene opens only once that fill
 * has set finishLoader. UpdateUI recomputes price, medals and event item together and also settles
 * whether the sell button leads to the confirmation or to an alert.
 */
#include "outgame/card/sell/card_sell_screen.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "data/master/evolution_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "engine/animation/tweener.h"
#include "engine/ui/ui_text.h"
#include "outgame/card/sell/card_sell_confirm_popup.h"
#include "outgame/card/sell/card_sell_share_variable.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/card/card_icon_generator.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/item_icon_data.h"
#include "screen/item/item_icon_generator.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/transition/card_transition_data.h"
#include "screen/view_entity.h"

namespace Lumo {

namespace {

constexpr int kMostPerSale = CommonConst::CARD_SELL_SELECT_MAX_COUNT_PER_ONCE;
constexpr int kEnter = 1;
constexpr int kLeave = 2;

using Sell = CardSellShareVariable;

// Gives the 1-based place of a card in the selection, or 0 when it is not picked. With ids {70,
// 20, 50}, card 20 gives 2 and card 99 gives 0, so the result serves both as the number on the
// icon and as the test for being selected.
int SelectionPlace(int64_t cardDataId) {
  const auto& ids = Sell::SeletedCardsIndex;
  const auto found = std::find(ids.begin(), ids.end(), cardDataId);
  return found == ids.end() ? 0 : static_cast<int>(found - ids.begin()) + 1;
}

// Equality is enough here because OnClickIconSelect adds an id only while the count is below the
// cap.
bool IsFull() { return Sell::SelectedCardsCount() == kMostPerSale; }

}  // namespace

// The cell.

void CardSellListPrefab::Pick() { view->OnClickIconSelect(*this); }
void CardSellListPrefab::Unpick() { view->OnClickIconRemove(*this); }
void CardSellListPrefab::Inspect() { view->LongtapIcon(Icon()); }

// The event-medal block.

void CardSellEventItemView::SetUI(int itemMstId, int medals) {
  // With no medals the whole block is hidden and neither icon nor text is touched, so a stale item
  // id passed along with 0 medals has no visible effect.
  SetActive(medals > 0);
  if (medals <= 0) return;
  if (itemMstId != 0 && objIconHolder->ChildCount() == 0) {
    const auto data = ItemIconData::Of(EnumName(PresentType::item), itemMstId, 0);
    data->isDisableNum = true;
    data->isLongTap = false;
    ItemIconGenerator::GenerateGeneralIcon(objIconHolder, data);
  }
  eventMedalText->SetText(Format("{0:#,0}", medals));
}

// The view.

void CardSellBaseListView::SetUIList(const std::vector<Shared<CardSellListPrefab::ClassSellData>>& list) {
  // Cells and data are paired by position, and cells beyond the end of the list keep what they
  // had. The view is set before the data because the cell reports its taps through it.
  size_t index = 0;
  for (const Ref<SceneObject>& cell : controller->scrolLoop->GetObjList()) {
    if (index >= list.size()) break;
    const auto prefab = cell->GetComponent<CardSellListPrefab>();
    prefab->view = this;
    prefab->SetUI(list[index++]);
  }
}

void CardSellBaseListView::SetUISort(int mode) {
  for (const Ref<SceneObject>& cell : controller->scrolLoop->GetObjList()) {
    const auto prefab = cell->GetComponent<CardSellListPrefab>();
    // A cell that has not been given an icon yet has nothing to show a sort value on and is
    // skipped.
    if (prefab->Icon()) prefab->SetUISort(static_cast<CardIconBaseView::SortVisibleMode>(mode));
  }
}

void CardSellBaseListView::RemoveNewMarkList(const SharedList<CardDetailParamEntity>& list) {
  // Only as many cards as iMakedObjNum says are passed on, counted from the front of the list, not
  // the whole inventory.
  UserInventoryManager::Instance()->MarkAsRemoveCard(seq::Take(list, controller->scrolLoop->iMakedObjNum));
}

void CardSellBaseListView::UpdateLabel(const ClassSellUIData& data) {
  // Stored first because the two fade handlers read iPriceMusicSkill from it later, after this
  // call has returned.
  classData = data;
  totalPrice->SetText(Format("{0:#,0}", data.iPrice));
  normalMedal->SetText(Format("{0:#,0}", data.iNormalMedal));
  textPriceMusicSkill->SetText(Format("{0:#,0}", data.iPriceMusicSkill));
  selectedCountTxt->SetText(ToText(data.iSelect));
  cardSellEventItemView->SetUI(data.iEventItemId, data.iEventMedal);
  UpdateHaveCardLabel(data.iHave, data.iHaveMax);
  // With a bonus to show, the bonus text starts hidden and the two texts then take turns. Without
  // one, or while the object is inactive, both tweens are rewound and stopped, leaving the normal
  // text at alpha 1 and the bonus text at alpha 0.
  if (Object()->IsActiveInHierarchy() && data.iPriceMusicSkill > 0) {
    tweenAlphaMusic->SetEnabled(false);
    SetAlphaOf(*tweenAlphaMusic->Object(), 0);
    StartRoutine(StartNormalFade());
  } else {
    for (const Ref<TweenAlpha>& tween : {tweenAlphaNoraml, tweenAlphaMusic}) {
      tween->ResetToBeginning();
      tween->SetEnabled(false);
    }
    SetAlphaOf(*tweenAlphaNoraml->Object(), 1);
    SetAlphaOf(*tweenAlphaMusic->Object(), 0);
  }
}

Routine CardSellBaseListView::StartNormalFade() {
  co_await NextFrame();
  tweenAlphaNoraml->duration = ViewEntity::fDurationCardIconText;
  tweenAlphaNoraml->Restart();
}

void CardSellBaseListView::EndFadeAnimNormal() {
  // The two end handlers start each other's tween, which keeps the alternation going. The check on
  // the stored bonus breaks that chain as soon as a new selection has no bonus.
  if (classData.iPriceMusicSkill <= 0) return;
  tweenAlphaMusic->duration = ViewEntity::fDurationCardIconText;
  tweenAlphaMusic->Restart();
}

void CardSellBaseListView::EndFadeAnimMusic() {
  if (classData.iPriceMusicSkill <= 0) return;
  tweenAlphaNoraml->Restart();
}

void CardSellBaseListView::UpdateHaveCardLabel(int iHave, int iHaveMax) {
  haveCardCount->SetText(Format(iHave > iHaveMax ? "<color=red>{0}</color>/{1}" : "{0}/{1}", iHave, iHaveMax));
}

void CardSellBaseListView::LongtapIcon(const Ref<CardIconBaseView>& icon) { controller->LongtapIcon(icon); }
void CardSellBaseListView::OnClickIconSelect(CardSellListPrefab& cell) { controller->OnClickIconSelect(cell); }
void CardSellBaseListView::OnClickIconRemove(CardSellListPrefab& cell) { controller->OnClickIconRemove(cell); }

// The list.

void CardSellBaseListController::Initialize() {
  CardBaseListController::Initialize();
  UpdateUI();
  // UpdateUI has just written this label with the size of myUnitModelList; this call replaces that
  // count with cardNum.
  view->UpdateHaveCardLabel(cardNum, UserDataModelRepository::Instance()->GetUserData()->maxCard);
  musicSkillEffectData.SetData();
  StartRoutine(FillCells());
}

Routine CardSellBaseListController::FillCells() {
  // The fill waits a frame, then gives the cells their data before anything that reads it.
  // SetUISort needs the icons, and AllselectedProcess needs isSelect on each active cell.
  co_await NextFrame();
  view->SetUIList(seq::Select(myUnitModelList, [](const Card& card) { return SettingUIData(card); }));
  Refresh();
  view->RemoveNewMarkList(myUnitModelList);
  view->SetUISort(StoredSortType());
  CheckEmptyCard();
  // The selection may have been kept from an earlier visit, so a list can open already full and
  // needs its covers at once.
  if (IsFull()) AllselectedProcess(kEnter);
  // Set last because the screen's Open routine waits for it before it removes the loading sign and
  // plays the opening animation.
  finishLoader = true;
}

CardBaseListController::Cards CardSellBaseListController::CreateDataList() {
  const Cards owned = OwnedCards();
  // The stored list is replaced when it is empty or when ShowsAsStored turns it down. Picked ids
  // are looked up in this list for prices and locks, so an id whose card is not in it would bring
  // nothing.
  if (Sell::SelecteCardList.empty() || !ShowsAsStored(Sell::SelecteCardList, owned)) Sell::SelecteCardList = owned;
  return Sell::SelecteCardList;
}

void CardSellBaseListController::RemakeCardIconList() {
  CardBaseListController::RemakeCardIconList();
  UpdateUI();
  StartRoutine(FillCells());
}

void CardSellBaseListController::CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj, int,
                                                bool) {
  CardSellListPrefab& cell = *unitIconObj->GetComponent<CardSellListPrefab>();
  cell.view = view;
  cell.SetUI(SettingUIData(unitIconEntity));
  cell.SetUISort(static_cast<CardIconBaseView::SortVisibleMode>(StoredSortType()));
  // A cell created while the selection is full must get its cover here, since AllselectedProcess
  // only reached the cells active at that moment. Picked cards stay uncovered.
  if (IsFull()) cell.SetActiveCover(!cell.GetData()->isSelect);
}

void CardSellBaseListController::PopupOpenSort() {
  CardBaseListController::PopupOpenSort();
  OpenSortPopup();
}

bool CardSellBaseListController::CanClick(const CardDetailParamEntity& data) {
  // A card in a deck can never be clicked. A locked card can be clicked only while it is picked,
  // so that the player can still take it out after locking it from the detail popup.
  if (data.deckFlg) return false;
  return !data.lockFlg || SelectionPlace(data.cardDataId) > 0;
}

Shared<CardSellBaseListController::ClassSellData> CardSellBaseListController::SettingUIData(const Card& entityData) {
  const auto data = MakeShared<ClassSellData>();
  data->cardData = ClassCardCommonData::Of(entityData);
  data->isCanClick = CanClick(*entityData);
  // Number and flag come from the shared selection and not from the previous cell, which is how a
  // rebuilt cell gets its mark back.
  data->iSelectNo = SelectionPlace(entityData->cardDataId);
  data->isSelect = data->iSelectNo > 0;
  return data;
}

std::vector<Ref<CardSellListPrefab>> CardSellBaseListController::ActiveCells() {
  std::vector<Ref<CardSellListPrefab>> cells;
  for (const Ref<SceneObject>& cell : scrolLoop->GetObjList()) {
    if (cell->IsActiveSelf()) cells.push_back(cell->GetComponent<CardSellListPrefab>());
  }
  return cells;
}

Ref<CardSellListPrefab> CardSellBaseListController::getCardSellPrefab(int64_t cardDataId) {
  // Searches the active cells only; a card that is in the list but has no active cell gives null,
  // which callers must check.
  for (const auto& cell : ActiveCells()) {
    if (cell->GetData()->cardData->iCardDataId == cardDataId) return cell;
  }
  return nullptr;
}

void CardSellBaseListController::OnClickIconSelect(CardSellListPrefab& cell) {
  if (Sell::SelectedCardsCount() < kMostPerSale) {
    // The number is drawn before the id is added, hence the + 1: with 4 cards picked the new one
    // shows 5, and the push then makes that its place in the list.
    cell.SetUISelectNum(true, Sell::SelectedCardsCount() + 1);
    Sell::SeletedCardsIndex.push_back(cell.GetData()->cardData->iCardDataId);
    if (IsFull()) AllselectedProcess(kEnter);
  }
  UpdateUI();
}

void CardSellBaseListController::OnClickIconRemove(CardSellListPrefab& cell) {
  // Must run before the id is erased: afterwards the count is one below the cap, IsFull is false
  // and the covers of the full state would stay.
  if (IsFull()) AllselectedProcess(kLeave);
  const auto& data = *cell.GetData();
  const auto entity = data.cardData->cardDetailParamEntity;
  // Being picked no longer counts for this card, so a locked one stops being clickable as soon as
  // it is removed.
  cell.GetData()->isCanClick = !entity || !entity->lockFlg;
  std::erase(Sell::SeletedCardsIndex, data.cardData->iCardDataId);
  cell.SetUISelectNum(false, 0);
  // Later picks move up by one. Removing 20 from {70, 20, 50} leaves {70, 50}, and the card
  // numbered 3 is redrawn as 2.
  reIndexingProcess();
  UpdateUI();
}

void CardSellBaseListController::AllselectedProcess(int kind) {
  // Entering the full state covers the cells that are not picked and uncovers the picked ones;
  // leaving it does the reverse. On leaving, locked and deck cards are passed over, so they keep
  // the cover they have instead of looking available.
  Sell::SelectComplete = kind == kEnter;
  for (const auto& cell : ActiveCells()) {
    const auto& data = *cell->GetData();
    const auto entity = data.cardData->cardDetailParamEntity;
    if (kind == kLeave && entity && (entity->lockFlg || entity->deckFlg)) continue;
    cell->SetActiveCover(data.isSelect == (kind == kLeave));
  }
}

void CardSellBaseListController::reIndexingProcess() {
  for (const auto& cell : ActiveCells()) {
    const int place = SelectionPlace(cell->GetData()->cardData->iCardDataId);
    if (place > 0) cell->SetUISelectNum(true, place);
  }
}

void CardSellBaseListController::OnClickResetButton() {
  if (Sell::SelectedCardsCount() == 0) return;
  // The full state has to be left while the cells still carry isSelect and before the ids go.
  // ClearValue does not reset SelectComplete; this call does.
  if (Sell::SelectComplete) AllselectedProcess(kLeave);
  for (const auto& cell : ActiveCells()) {
    if (!cell->GetData()->isSelect) continue;
    const auto entity = cell->GetData()->cardData->cardDetailParamEntity;
    cell->GetData()->isCanClick = !entity || !entity->lockFlg;
    cell->SetUISelectNum(false, 0);
  }
  // Empties the gold card ids along with the ordinary ones, but keeps the card list, so new picks
  // can still be looked up.
  Sell::ClearValue();
  UpdateUI();
}

void CardSellBaseListController::UpdateUI() {
  // The bonus is already part of allPrice; upPrice repeats it alone for the text that fades in.
  const auto cost = Sell::SelectedCardCost(&musicSkillEffectData);
  CardSellBaseListView::ClassSellUIData data;
  data.iPrice = cost.allPrice;
  data.iPriceMusicSkill = cost.upPrice;
  data.iNormalMedal = Sell::SelectedCardNormalMedal();
  // This call must come before EventItemID is read on the next line, because it sets that id as a
  // side effect.
  data.iEventMedal = Sell::GetSelectedCardEventMedal();
  data.iEventItemId = Sell::EventItemID;
  data.iSelect = Sell::SelectedCardsCount();
  data.iHave = seq::Size(myUnitModelList);
  data.iHaveMax = UserDataModelRepository::Instance()->GetUserData()->maxCard;
  view->UpdateLabel(data);
  // CheckError goes first since CheckSellBtn only looks at whether errorMsg is empty.
  CheckError();
  CheckSellBtn();
  CheckResetBtn();
  CheckGoldCardBtn();
}

bool CardSellBaseListController::checkLockCardList() {
  return seq::Any(Sell::SeletedCardsIndex, [](int64_t id) {
    const auto card = Sell::GetCardDetailParamEntity(id);
    // An id whose card is not in the stored list counts as not locked.
    return card && card->lockFlg;
  });
}

void CardSellBaseListController::CheckError() {
  // The empty selection is tested first, so the player is asked to choose before hearing about
  // favorites. An empty errorMsg is the one sign that the sale may go on.
  if (Sell::SelectedCardsCount() == 0) {
    errorMsg = Localize("選択されていません。\nお別れ/売却したい対象を選択してください。");
  } else if (checkLockCardList()) {
    errorMsg = Localize(
        "お気に入り登録したキャラクターや魔道具、素材がふくまれています。\nお気に入りは売却することができません。");
  } else {
    errorMsg.clear();
  }
}

void CardSellBaseListController::CheckSellBtn() { CardLogic::updateButtonAlpha(view->buttonSell, !errorMsg.empty()); }
void CardSellBaseListController::CheckResetBtn() {
  CardLogic::updateButtonAlpha(view->buttonReset, Sell::SelectedCardsCount() == 0);
}
void CardSellBaseListController::CheckGoldCardBtn() {
  // Works on cacheList, the list before filtering, so an active filter does not hide gold cards
  // from the bulk sale.
  CardLogic::updateButtonAlpha(view->buttonGoldCard, CardLogic::GetGoldCardDataIdList(cacheList).empty());
}

void CardSellBaseListController::OnClickSellButton() {
  if (errorMsg.empty()) {
    confirmController->Initialize();
  } else {
    // The dimmed button still answers taps; this is where the player learns the reason.
    AlertMessageManager::Instance()->Show(errorMsg);
  }
}

void CardSellBaseListController::OnClickGoldCardSellButton() {
  const auto goldCards = CardLogic::GetGoldCardDataIdList(cacheList);
  if (goldCards.empty()) {
    AlertMessageManager::Instance()->Show(Localize("売却できる魔力塊を所持していません。"));
  } else {
    confirmController->InitializeGoldCard(goldCards);
  }
}

void CardSellBaseListController::LongtapIcon(const Ref<CardIconBaseView>& listPrefab) {
  const Card card = listPrefab->GetData()->cardDetailParamEntity;
  // Abilities and party state are taken before the popup opens, as its callback compares the card
  // against them when it closes.
  const auto abilities = CardSpecialAbilityDataModelRepository::Instance()->GetListByCardDataId(card->cardDataId);
  const bool wasInParty = card->deckFlg;
  PopupManager::Instance()->ShowPopUp(
      card, CardDetailRoute::RouteA, Guard([this, listPrefab, abilities, wasInParty](const Card& closed) {
        const auto data = ClassCardCommonData::Of(UserInventoryManager::Instance()->MarkAsReadCard(closed));
        listPrefab->SetUI(data, true);
        listPrefab->SetActiveCover(closed->lockFlg);
        if (const auto cell = getCardSellPrefab(closed->cardDataId)) {
          auto& sellData = *cell->GetData();
          sellData.cardData = data;
          // A picked card that was just locked still passes CanClick, so it stays selected and
          // removable, covered by the lock check above. CheckError below then finds the lock and
          // blocks the sale.
          if (!CanClick(*closed)) {
            if (!sellData.isSelect) sellData.isCanClick = false;
            listPrefab->SetActiveCover(true);
          } else if (!sellData.isSelect) {
            sellData.isCanClick = !closed->lockFlg;
          }
        }
        CheckError();
        CheckSellBtn();
        CheckGoldCardBtn();
        reIndexingProcess();
        // The stored list and the selection are dropped together, so Initialize rebuilds from the
        // owned cards with nothing picked.
        if (isInitializeList(closed->cardDataId, abilities)) {
          Sell::SelecteCardList.clear();
          Sell::SeletedCardsIndex.clear();
          Initialize();
        } else if (closed->type == CardType::gear && closed->deckFlg != wasInParty) {
          Reload();
        }
      }));
}

void CardSellBaseListController::Reload() {
  // Without this, CreateDataList could hand back the stored list instead of the current cards.
  Sell::SelecteCardList.clear();
  cacheList = CreateDataList();
  myUnitModelList = execSortAndFilter(cacheList);
  UpdateUI();
}

// The screen.

void CardSellBaseController::Initialize(const Shared<BaseInitialData>& data) {
  const auto transition = data.As<CardTransitionData>();
  // Only an explicit INIT_SELECT starts afresh. With other transition data, or none, the earlier
  // selection and list are still there.
  if (transition && transition->SelectType == CardTransitionData::Type::INIT_SELECT) Sell::ClearAllValue();
  BgmCallLogic::PlayBgmCardMenu();
  PlayerMng::Instance()->CardSortOptionLsd.Value->SetKindIsOn(CardSortOption::MaterialOfOwnType, false);
  PlayerMng::Instance()->CardSortOptionLsd.Save();
  HeaderFooterController::Instance()->SetExplainText(
      Localize("お別れ/売却するキャラクターや魔道具、素材を選択して下さい。{0}枚までまとめて選択できます。"
               "長押しで詳細を確認できます。",
               ToText(CommonConst::CARD_SELL_SELECT_MAX_COUNT_PER_ONCE)));
  HeaderFooterController::Instance()->SetHelpButtonOpenUrl(CommonConst::WebViewUrls::HelpSale());
  baseController->Initialize();
  StartRoutine(Open());
}

Routine CardSellBaseController::Open() {
  co_await Until([this] { return baseController->finishLoader; });
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
  // The tutorial is started only after loading has ended and the opening animation has been
  // started, and the routine stays alive until it is over.
  if (tutorial->PlayIfDue()) co_await While([this] { return tutorial->IsPlayingTutorial; });
}

}  // namespace Lumo
