/*
 * Runs a card sale from the confirmation to the refreshed list. Initialize or InitializeGoldCard
 * turns the picked ids into records, fills its view and opens the popup; OK leads to OnClickSell,
 * which sells at once or asks again when the proceeds pass a holding limit. ExecSell covers the
 * screen and starts Sale, which awaits the server, updates the local data and hands over to OnSold
 * and Rebuild. The picked ids and the mission titles live in the shared Sell state, the choice of
 * sale and its wording in the controller. Bind has to run before the rest, since it supplies the
 * views and their callbacks.
 */
#include "outgame/card/sell/card_sell_confirm_popup.h"

#include <algorithm>
#include <map>

#include "api/answer.h"
#include "api/endpoints/card_api.h"
#include "api/recovery/error_api_sync_logic.h"
#include "api/retry_manager.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/player/item_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "data/storage/master_data_manager.h"
#include "engine/ui/ui_text.h"
#include "outgame/card/sell/card_sell_screen.h"
#include "outgame/card/sell/card_sell_share_variable.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/card/card_icon_generator.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/item_icon_data.h"
#include "screen/item/item_icon_generator.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

using Sell = CardSellShareVariable;

// Lowest iRare that triggers the warning: 3 and 5 count, 2 does not. The warning text names the
// same threshold, so the two change together.
constexpr int kRareFrom = 3;

// Puts separators between the thousands: 1234567 becomes "1,234,567", and 0 still prints "0".
std::string Grouped(int value) { return Format("{0:#,0}", value); }

// Does nothing for a popup that is not on screen, so callers may name one that was never opened or
// has already gone.
void ClosePopupOf(const Ref<SceneObject>& content) {
  if (const auto inner = content->GetComponent<PopupInner>(); inner && content->IsActiveInHierarchy())
    inner->ClosePopup();
}

// Ids for which Sell has no entity are skipped; the rest keep their order.
SharedList<ClassCardCommonData> RecordsOf(const std::vector<int64_t>& ids) {
  SharedList<ClassCardCommonData> records;
  for (const int64_t id : ids) {
    if (const auto card = Sell::GetCardDetailParamEntity(id)) records.push_back(ClassCardCommonData::Of(card));
  }
  return records;
}

}  // namespace

void CardSellConfirmPopupListPrefab::SetUI(const Shared<ClassCardCommonData>& data) {
  CardIconGenerator::ShowCard(baseView, transCover, data);
}

// The ordinary confirmation.

void CardSellConfirmPopupView::MakeList() {
  // The cells are built on the first use and kept for later openings; without this check each
  // opening would add another full set to the grid.
  if (isMake) return;
  isMake = true;
  for (int i = 0; i < CommonConst::CARD_SELL_SELECT_MAX_COUNT_PER_ONCE; ++i)
    listPrefab.push_back(Instantiate(objPrefab, transGrid)->GetComponent<CardSellConfirmPopupListPrefab>());
}

// Hides the cells instead of destroying them, so listPrefab stays valid for the next SetUIList.
void CardSellConfirmPopupView::RemoveList() {
  for (const auto& cell : listPrefab) cell->SetActive(false);
}

void CardSellConfirmPopupView::SetUIList(const SharedList<ClassCardCommonData>& list, const std::string& sellText) {
  MakeList();
  // Has to be read before the first recolouring below, otherwise the warning colour could be
  // stored as the default.
  if (!colorDefaultComment) colorDefaultComment = textComment->color;
  iRareNum = 0;
  // Walks the cells, not the list, so that cells left from a longer earlier list are switched off.
  // With 3 cards, cells 0 to 2 are shown and the others hidden; cards beyond the last cell are
  // neither shown nor counted as rare.
  for (size_t i = 0; i < listPrefab.size(); ++i) {
    listPrefab[i]->SetActive(i < list.size());
    if (i >= list.size()) continue;
    listPrefab[i]->SetUI(list[i]);
    if (list[i]->iRare >= kRareFrom) ++iRareNum;
  }
  std::string comment = sellText + "します。\n";
  if (iRareNum > 0) comment += Localize("★3以上が含まれています。");
  comment += Localize("本当によろしいですか？");
  textComment->SetText(comment);
  // Written on both outcomes because the view is reused: a sale without rare cards must undo the
  // colour of the one before.
  textComment->color = iRareNum > 0 ? coloRareComment : *colorDefaultComment;
}

void CardSellConfirmPopupView::SetUIMoney(int money) { textSellMoney->SetText(Grouped(money)); }
void CardSellConfirmPopupView::SetUINormalMedal(int medals) { textNormalMedal->SetText(Grouped(medals)); }

// Zero or less hides the whole row and leaves its old text and icon untouched, as neither can be
// seen.
void CardSellConfirmPopupView::SetEventMedal(int itemID, int medal) {
  objEventMedal->SetActive(medal > 0);
  if (medal <= 0) return;
  SetUIEventMedal(medal);
  SetUIEventMedalImage(itemID);
}

void CardSellConfirmPopupView::SetUIEventMedal(int medal) { textEventMedal->SetText(Grouped(medal)); }

void CardSellConfirmPopupView::SetUIEventMedalImage(int itemID) {
  // Id 0 gives no icon. An icon that already hangs in the slot is kept, so repeated openings do
  // not stack a second one on it.
  if (itemID == 0 || iconEventMedal->ChildCount() > 0) return;
  const auto data = ItemIconData::Of(EnumName(PresentType::item), itemID, 0);
  // The amount stands in textEventMedal beside the icon, and the icon itself is made with a count
  // of 0.
  data->isDisableNum = true;
  data->isLongTap = false;
  ItemIconGenerator::GenerateGeneralIcon(iconEventMedal, data);
}

// The bulk-sale confirmation.

void GoldCardSellConfirmPopupView::MakeList() {
  if (isMake) return;
  isMake = true;
  for (int i = 0; i < kShownKinds; ++i)
    listPrefab.push_back(Instantiate(objPrefab, transGrid)->GetComponent<CardSellConfirmPopupListPrefab>());
}

void GoldCardSellConfirmPopupView::RemoveList() {
  for (const auto& cell : listPrefab) cell->SetActive(false);
}

void GoldCardSellConfirmPopupView::SetUIList(const SharedList<ClassCardCommonData>& list) {
  MakeList();
  for (size_t i = 0; i < listPrefab.size(); ++i) {
    listPrefab[i]->SetActive(i < list.size());
    if (i < list.size()) listPrefab[i]->SetUI(list[i]);
  }
}

void GoldCardSellConfirmPopupView::SetUIMoney(int money) { textSellMoney->SetText(Grouped(money)); }

void GoldCardSellConfirmPopupView::SetUISelectCount(int selected, int had) {
  selectCount = selected;
  haveCount = had;
  // This view has no medal amount; the label shows the cards to be sold out of those picked, such
  // as "50/60".
  textNormalMedal->SetText(Format("{0}/{1}", selected, had));
}

void GoldCardSellConfirmPopupView::SetComment(const std::string& comment) { textComment->SetText(comment); }

void CardSellLimitConfirmPopupView::SetUI(const std::string& message) { textMessage->SetText(message); }

// The controller.

void CardSellConfirmPopupController::Bind(const Ref<CardSellBaseListController>& list,
                                          const Ref<CardSellConfirmPopupView>& confirm,
                                          const Ref<GoldCardSellConfirmPopupView>& goldCard,
                                          const Ref<CardSellLimitConfirmPopupView>& limit) {
  baseController = list;
  view = confirm;
  viewGoldCard = goldCard;
  limitView = limit;
  objConfirmPopup = confirm->Object();
  objGoldCardConfirmPopup = goldCard->Object();
  objLimitConfirmPopup = limit->Object();
  // Both confirmations share one handler, which tells them apart by goldCardSellFlg. The limit
  // warning goes straight to ExecSell, because a return to OnClickSell would run the same check
  // and open the warning again.
  view->onConfirm = viewGoldCard->onConfirm = Method(this, &CardSellConfirmPopupController::OnClickSell);
  limitView->onConfirm = Method(this, &CardSellConfirmPopupController::ExecSell);
}

// Characters are parted with, support and material cards are sold, and a mixture gets both words.
// One character and one support card give "お別れ/売却". An empty list matches no branch and keeps the
// previous text.
void CardSellConfirmPopupController::SetSellText(const SharedList<ClassCardCommonData>& list) {
  const auto isItem = [](const Shared<ClassCardCommonData>& card) {
    return card->type == CardType::support ||
           (card->cardDetailParamEntity && card->cardDetailParamEntity->IsMaterialCard());
  };
  const bool hasItems = seq::Any(list, isItem);
  const bool hasCharacters = seq::Any(list, [&](const auto& card) { return !isItem(card); });
  if (hasItems && hasCharacters) {
    sellText = "お別れ/売却";
  } else if (hasCharacters) {
    sellText = "お別れ";
  } else if (hasItems) {
    sellText = "売却";
  }
}

void CardSellConfirmPopupController::Initialize() {
  const auto records = RecordsOf(Sell::SeletedCardsIndex);
  musicSkillEffectData.SetData();
  goldCardSellFlg = false;
  SetSellText(records);
  view->SetUIList(records, sellText);
  view->SetUIMoney(Sell::SelectedCardCost(&musicSkillEffectData).allPrice);
  view->SetUINormalMedal(Sell::SelectedCardNormalMedal());
  const int eventMedals = Sell::GetSelectedCardEventMedal();
  view->SetEventMedal(Sell::EventItemID, eventMedals);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objConfirmPopup, sellText + "確認");
}

void CardSellConfirmPopupController::InitializeGoldCard(const std::vector<int64_t>& goldCardList) {
  SharedList<CardDetailParamEntity> cards;
  for (const int64_t id : goldCardList) {
    if (const auto card = Sell::GetCardDetailParamEntity(id)) cards.push_back(card);
  }
  // Sorting is needed only when some cards must stay behind. Of 60 cards the 50 with the smallest
  // createdTime are kept; the stable sort leaves cards with equal times in the order they were
  // picked.
  if (seq::Size(cards) > kGoldCardsPerSale) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const auto& a, const auto& b) { return a->createdTime < b->createdTime; });
    cards.resize(kGoldCardsPerSale);
  }
  // Stored after the cut, since Sale sends exactly this list to the server.
  Sell::SeletedGoldCardsIndex = seq::Select(cards, [](const auto& card) { return card->cardDataId; });

  std::map<int, std::pair<Shared<CardDetailParamEntity>, int>> groups;  // by master id, ascending
  for (const auto& card : cards) {
    // A new kind starts at 0 and is counted by the increment below, like every later copy. Cards
    // with master ids 7, 5, 7 give 5 with one copy and 7 with two, each represented by the first
    // card met.
    auto& [first, count] = groups.try_emplace(card->cardMstId, card, 0).first->second;
    ++count;
  }
  SharedList<ClassCardCommonData> records;
  for (const auto& [cardMstId, group] : groups) {
    group.first->newFlg = false;
    const auto record = ClassCardCommonData::Of(group.first);
    record->iNum = group.second;
    records.push_back(record);
  }

  SetSellText(records);
  musicSkillEffectData.SetData();
  goldCardSellFlg = true;
  viewGoldCard->SetUIMoney(Sell::SelectedGoldCardCost(&musicSkillEffectData).allPrice);
  viewGoldCard->SetUISelectCount(Sell::SelectedGoldCardsCount(), static_cast<int>(goldCardList.size()));
  viewGoldCard->SetUIList(records);
  std::string comment = Localize("上記の魔力塊を売却します。\n") + Localize("本当によろしいですか？");
  // Tests the list as passed in, because cards has been cut to the limit by now. Exactly 50 picks
  // bring no notice.
  if (seq::Size(goldCardList) > kGoldCardsPerSale)
    comment +=
        Format(Localize("\n※合計選択数が{0}を超えた場合、入手順が古いものから売却されます。"), kGoldCardsPerSale);
  viewGoldCard->SetComment(comment);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objGoldCardConfirmPopup, Localize("魔力塊一括売却"));
}

void CardSellConfirmPopupController::OnClickSell() {
  // Closed before the outcome is known, so that the limit warning does not open on top of the
  // confirmation.
  ClosePopupOf(goldCardSellFlg ? objGoldCardConfirmPopup : objConfirmPopup);
  const int money =
      goldCardSellFlg ? Sell::SelectedGoldCardCost(nullptr).allPrice : Sell::SelectedCardCost(nullptr).allPrice;
  const int medals = goldCardSellFlg ? Sell::SelectedGoldCardNormalMedal() : Sell::SelectedCardNormalMedal();
  std::string message;
  // Widened to 64 bits before the addition, so a balance near the int limit cannot overflow.
  // Landing exactly on the maximum gives no warning.
  if (int64_t{UserDataModelRepository::Instance()->GetUserData()->virtualMoney} + money >
      CommonConst::VIRTUAL_MONEY_MAX) {
    message += Localize(
        "これ以上魔力を取得することができません。\n所持数を超えた魔力は「プレゼントボックス」へ送られます。\n");
  }
  const auto medalStack = ItemDataModelRepository::Instance()->GetByItemMstId(CommonConst::NORMAL_MEDAL_ITEM_ID);
  // A player without a medal stack gets no medal warning. Both warnings can apply at once, and
  // their texts are then joined in one popup.
  if (medalStack && int64_t{medalStack->num} + medals > CommonConst::ITEM_MAX) {
    message += Localize(
        "これ以上ノーマルメダルは増えません。\n※獲得したノーマルメダルは「プレゼントボックス」に送られます。\n");
  }
  if (message.empty()) {
    ExecSell();
    return;
  }
  limitView->SetUI(message + Localize("\n本当によろしいですか？"));
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objLimitConfirmPopup, Localize("所持数オーバー"));
}

// Puts up the cover and the loading sign that EndWaiting takes down, after a refused sale or from
// OnSold.
void CardSellConfirmPopupController::ExecSell() {
  FilterManager::Instance()->CanvasFilterView(true, 5);
  PopupManager::Instance()->SetActiveMiniLoading(true);
  StartRoutine(Sale());
}

Routine CardSellConfirmPopupController::Sale() {
  // A copy, because the routine is suspended during the request and still needs the ids afterwards
  // to compare the counts.
  const std::vector<int64_t> ids = goldCardSellFlg ? Sell::SeletedGoldCardsIndex : Sell::SeletedCardsIndex;
  const auto answer = co_await Answer(CardApi::CardSell, ids, kErrorsHere);
  if (!answer) {
    // Nothing was sold; the reason is all the player needs.
    if (!answer.errors.empty()) AlertMessageManager::Instance()->Show(answer.errors.front()->reason);
    EndWaiting();
    co_return;
  }
  const CardSellRes& res = *answer;
  // One price comes back per card sold. Three ids with two prices mean a partial sale: the card
  // list is fetched again before the steps below, which both outcomes share.
  const bool isSucceeded = seq::Size(res.priceList) == seq::Size(ids);
  auto& newCards = PlayerMng::Instance()->CardNewGetDataLsd;
  if (!isSucceeded) {
    const auto cards = co_await Answer(CardApi::GetCardDataList, kErrorsHere, kErrorsHere);
    newCards.Value->newGetCardDataIds.clear();
    newCards.Save();
    if (!cards) {
      ErrorApiSyncLogic::SetApiStart(Endpoints::CardSell.path);
      RetryManager::Instance()->ShowDefaultNetworkErrorDialog();
      co_return;
    }
  }
  baseController->OnClickResetButton();
  if (res.PresentList) UserInventoryManager::Instance()->SaveObtainedStuffs(res.PresentList);
  // Has an effect after a full sale; after a partial one the ids have been cleared above and
  // nothing is left to erase.
  for (const auto& sold : res.priceList) std::erase(newCards.Value->newGetCardDataIds, sold->cardDataId);
  newCards.Save();
  Sell::SelecteCardList.clear();
  Sell::MissionTitleList = res.achievementMissionTitleList;
  HeaderFooterController::Instance()->ReloadHeaderData();
  OnSold(isSucceeded);
}

void CardSellConfirmPopupController::OnSold(bool isSucceeded) {
  view->RemoveList();
  Sell::ClearValue();
  baseController->Initialize();
  // The list is initialised first, since Rebuild waits for its finishLoader.
  StartRoutine(Rebuild(isSucceeded));
  EndWaiting();
  // The gold popup needs no call here, as OnClickSell closed it before the sale began.
  ClosePopupOf(objConfirmPopup);
  ClosePopupOf(objLimitConfirmPopup);
}

Routine CardSellConfirmPopupController::Rebuild(bool isSucceeded) {
  co_await Until([this] { return baseController->finishLoader; });
  // A partial sale ends here with the reloaded list, without mission window, alert or sound.
  if (!isSucceeded) co_return;
  CheckAchievement();
  MdwSoundMng::Instance()->PlaySe("menu_common", "se_menu_cardsell");
}

void CardSellConfirmPopupController::EndWaiting() {
  FilterManager::Instance()->CanvasFilterView(false);
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

bool CardSellConfirmPopupController::IsAchievement() const { return !Sell::MissionTitleList.empty(); }

void CardSellConfirmPopupController::CheckAchievement() {
  // Finished missions take the place of the plain alert. In that case the resource flag is reset
  // by the callback given to OpenMission, otherwise directly after the alert.
  if (IsAchievement()) {
    PopupManager::Instance()->OpenMission(Sell::MissionTitleList,
                                          Unowned([] { MasterDataManager::Instance()->SetUpdateResourceData(false); }));
  } else {
    AlertMessageManager::Instance()->Show(sellText + "しました");
    MasterDataManager::Instance()->SetUpdateResourceData(false);
  }
  Sell::ClearMissionValue();
}

std::string CardSellConfirmPopupController::SetContentText() { return sellText + "します。\n"; }

std::string CardSellConfirmPopupController::SetContentTextByGoldCard(int selectCount, int haveCount) {
  return Format("{0}/{1}", selectCount, haveCount);
}

}  // namespace Lumo
