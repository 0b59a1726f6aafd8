/*
 * Fills the tabs of the item screen from the item master rows and the player's stacks, and handles
 * a tap on a row's use button. Initialize copies the unexpired stacks, then ChangeTab builds the
 * list of one tab at a time and hands it to the view. A tap goes from the row through the view to
 * OnClickItemUse, which moves to another scene or opens the confirmation for a recovery item.
 * Confirming sends a request, and only a successful answer lowers the count shown. selectedItemEle
 * carries the tapped row through these steps.
 */
#include "outgame/item/item_controller.h"

#include <algorithm>

#include "api/answer.h"
#include "api/endpoints/user_api.h"
#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/constants/quest_common_const.h"
#include "core/localize/localize_manager.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/master/item_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/recover_time_calc.h"
#include "data/player/user_repositories.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "outgame/gacha/gacha_transition_data.h"
#include "outgame/home/banner_link_logic.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/format/format_utility.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/item_icon_generator.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/quest_transition_data.h"
#include "screen/transition/shop_transition_data.h"
#include "screen/ui_sound.h"

namespace Lumo {
namespace {

using Category = ItemController::EnumCategoty;
using Confirm = ItemUseItemConfirmPopup::ClassItemConfirmViewData;

// The start is included and the close is not: with a close time of 12:00 the row is open at
// 11:59:59 and closed at 12:00:00.
bool IsOpen(const ItemMstRecord& row, DateTime now) { return row.startTime <= now && now < row.closeTime; }

bool IsStamina(int itemMstId) {
  return itemMstId == CommonConst::AP_ITEM_ID || itemMstId == CommonConst::CP_ITEM_ID ||
         itemMstId == CommonConst::EP_ITEM_ID || itemMstId == CommonConst::FP_ITEM_ID;
}

// Asks about the one bar the item refills. An id other than the first three falls through to the
// last check, so callers must test IsStamina first, as GetNormalItemList does.
bool IsFull(int itemMstId) {
  if (itemMstId == CommonConst::AP_ITEM_ID) return RecoverTimeCalc::isMaxAp();
  if (itemMstId == CommonConst::CP_ITEM_ID) return RecoverTimeCalc::isMaxCp();
  if (itemMstId == CommonConst::EP_ITEM_ID) return RecoverTimeCalc::isMaxEp();
  return RecoverTimeCalc::isMaxFp();
}

Shared<ItemIconData> IconOf(int itemMstId, int num) {
  return ItemIconData::Of(EnumName(PresentType::item), itemMstId, num);
}

// A row that can be used, whose limit is `dateLimit`.
Shared<ItemListEle::ClassData> RowOf(const UserItemEntity& pair, DateTime dateLimit) {
  // isStaminaItem and isEnableUse keep their defaults here, false and true. The normal tab
  // overwrites them; a ticket keeps them and so needs a redirect to get a use button.
  const auto row = MakeShared<ItemListEle::ClassData>();
  row->itemData = IconOf(pair.itemMst->itemMstId, pair.itemData->num);
  row->strName = pair.itemMst->name;
  row->strComment = pair.itemMst->description;
  row->strRedirect = pair.itemMst->redirect;
  row->iCategory = pair.itemMst->category;
  row->dateLimit = dateLimit;
  // The entity shares its stack with ItemDataList, so the count lowered in OnUsed is also seen
  // when a tab is built again.
  row->entity = pair;
  return row;
}

template <class Data>
void GoTo(const std::string& scene, const Shared<Data>& data) {
  SceneLoader::Instance()->StartAddScene(scene, data);
}

}  // namespace

// The row.

void ItemListEle::SetUI(const Shared<ClassData>& data) {
  // Stored first, because MakeIcon reads classData and not the argument.
  classData = data;
  textName->SetText(data->strName);
  const bool showsLimit = FormatUtility::CompareRemineTime(data->dateLimit, CommonConst::ITEM_LIMIT_VIEW_DATE);
  objLimit->SetActive(showsLimit);
  if (showsLimit) textLimit->SetText(FormatUtility::GetRemainTimeFormat(data->dateLimit));
  textComment->SetText(data->strComment);
  textCount->SetText(Localize("所持数:") + Format("{0:#,0}", data->itemData->iNum));
  MakeIcon();
  // A stack used down to 0 keeps its row but loses the button, and the mask is skipped as there is
  // nothing left to dim.
  if (data->itemData->iNum < 1) {
    objUseButton->SetActive(false);
    return;
  }
  // A button appears only where a tap leads somewhere: a recovery item is spent here, and another
  // item needs a redirect.
  objUseButton->SetActive(data->isStaminaItem || !data->strRedirect.empty());
  SetActiveUseButtonMask(!data->isEnableUse);
}

void ItemListEle::MakeIcon() {
  // SetUICount draws the row again, so the former icon has to go or two would lie in the cover.
  transCover->DestroyChildren();
  // A copy, so that turning off the long tap leaves the row's own icon data as it was.
  const auto icon = MakeShared<ItemIconData>(*classData->itemData);
  icon->isLongTap = false;
  ItemIconGenerator::GenerateGeneralIcon(transCover, icon);
}

// A look only, like a dimmed button: it still takes taps.
void ItemListEle::SetActiveUseButtonMask(bool isActive) {
  useButtonImage->color = isActive ? Color{0.6f, 0.6f, 0.6f, 1} : Color::White();
}

// Writes the count into the row's data and redraws from it, so the icon, the text and the button
// follow together.
void ItemListEle::SetUICount(int count) {
  classData->itemData->iNum = count;
  SetUI(classData);
}

void ItemListEle::OnClickUse() {
  UiSound::PlayConfirm();
  view->OnClickItemUse(*this);
}

void ItemEle::SetUI(const Shared<ClassData>& data) {
  objCover->DestroyChildren();
  const auto icon = MakeShared<ItemIconData>(*data->itemData);
  icon->isLongTap = false;
  ItemIconGenerator::GenerateGeneralIcon(objCover, icon);
}

// The confirmation.

void ItemUseItemConfirmPopup::SetUI(const ClassItemConfirmViewData& data) {
  objIconCover->DestroyChildren();
  const auto icon = IconOf(data.iItemMstId, data.iBeforeItemNum);
  icon->isLongTap = false;
  ItemIconGenerator::GenerateGeneralIcon(objIconCover, icon);
  textMessage->SetText(data.strMessage);
  objNum->SetActive(data.isViewNum);
  textItemName->SetText(data.strItemName);
  // Thousands are grouped: 12345 becomes 12,345, and 0 stays 0.
  textBeforeNum->SetText(Format("{0:#,0}", data.iBeforeItemNum));
  textAfterNum->SetText(Format("{0:#,0}", data.iAfterItemNum));
  objEffect->SetActive(data.isViewEffect);
  textEffectType->SetText(data.strEffectType);
  textBeforeEffect->SetText(Format("{0:#,0}", data.iBeforeEffect));
  textAfterEffect->SetText(Format("{0:#,0}", data.iAfterEffect));
}

// The popup reports only the OK. Which item is meant comes from the row the controller remembers.
void ItemUseItemConfirmPopup::OnClickOk() { view->OnClickPopupOkUseItem(); }

// The view.

void ItemListView::SetUIItem(const SharedList<ItemListEle::ClassData>& list) {
  // ShowGrid hides the empty message, so it must run before the end of this method decides whether
  // to show it.
  ShowGrid(transGridItem);
  transGridItem->DestroyChildren();
  listItem.clear();
  for (const auto& data : list) {
    const auto row = Instantiate(ui::View<ItemListEle>(), transGridItem)->GetComponent<ItemListEle>();
    // Named after its item, so that a row can be told from the others by more than its place.
    row->Object()->name = "Item" + ToText(data->entity.itemMst->itemMstId);
    row->view = this;
    row->SetUI(data);
    listItem.push_back(row);
  }
  objNoneItem->SetActive(list.empty());
}

// The path shared by the three material tabs. The empty message stays hidden here, even for an
// empty list.
void ItemListView::SetIcons(const Ref<SceneObject>& grid, const SharedList<ItemEle::ClassData>& list) {
  ShowGrid(grid);
  grid->DestroyChildren();
  for (const auto& data : list) Instantiate(ui::View<ItemEle>(), grid)->GetComponent<ItemEle>()->SetUI(data);
}

// Shows one grid and hides the other three. The parent is switched and not the grid itself,
// because each grid sits in a scroll area that has to go with it.
void ItemListView::ShowGrid(const Ref<SceneObject>& grid) {
  for (const auto& each : {transGridItem, transGridEvoItem, transGridRareBreakItem, transGridSuperEvolutionItem})
    each->Parent()->SetActive(each == grid);
  objNoneItem->SetActive(false);
}

void ItemListView::SetUIEvoItem(const SharedList<ItemEle::ClassData>& list) { SetIcons(transGridEvoItem, list); }
void ItemListView::SetUIRareBreakItem(const SharedList<ItemEle::ClassData>& list) {
  SetIcons(transGridRareBreakItem, list);
}
void ItemListView::SetUISuperEvolutionItem(const SharedList<ItemEle::ClassData>& list) {
  SetIcons(transGridSuperEvolutionItem, list);
}

void ItemListView::SetUIPopupUseItemConfirm(const ItemUseItemConfirmPopup::ClassItemConfirmViewData& data) {
  popupUseItemConfirm->SetUI(data);
}

void ItemListView::OnClickItemUse(ItemListEle& row) { controller->OnClickItemUse(row); }
void ItemListView::OnClickPopupOkUseItem() { controller->OnClickUseItemConfirm(); }

// Gives the index of the first toggle that is on, or -1 when none is.
int ItemListView::GetCurrentTabIndex() const {
  for (size_t i = 0; i < toggleTab.size(); ++i) {
    if (toggleTab[i]->IsOn()) return static_cast<int>(i);
  }
  return -1;
}

// Builds no list itself: turning the toggle on leads to ChangeTab through the handler set in the
// layout. An index past the last tab is ignored.
void ItemListView::SetTab(int i) {
  if (i < static_cast<int>(toggleTab.size())) toggleTab[i]->SetOn(true);
}

void ItemListView::ChangeTab() {
  const int index = GetCurrentTabIndex();
  if (index >= 0) controller->ChangeTab(index);
}

// The screen.

void ItemController::Initialize(const Shared<BaseInitialData>&) {
  StartRoutine(ShowExplanation());
  const DateTime now = ServerTimeUtility::Now();
  // Filtered once for as long as the screen lives. The tab builders test IsOpen again, since a row
  // may close while the player is looking.
  ItemMstList = seq::Where(ItemMstModelRepository::Instance()->allRecordList(),
                           [&](const auto& row) { return row->startTime <= now && row->closeTime > now; });
  // The screen's own copies: a use lowers them, while the stored stacks come from the server.
  for (const auto& stack : ItemDataModelRepository::Instance()->allRecordList()) {
    if (stack->expireTime > now) ItemDataList.push_back(MakeShared<ItemDataRecord>(*stack));
  }
  SetupUI();
}

Routine ItemController::ShowExplanation() {
  BgmCallLogic::PlayBgmHome();
  PopupManager::Instance()->SetActiveMiniLoading(true);
  // The header may not exist yet when this screen opens, so the help text waits for it.
  co_await Until([] { return HeaderFooterController::Instance() != nullptr; });
  HeaderFooterController::Instance()->SetExplainText("所持しているアイテムの一覧をみることができます。");
}

void ItemController::SetupUI() {
  // When tab 0 is already on there is no toggle to switch, so its list is built directly.
  // Otherwise SetTab gets to ChangeTab through the toggle.
  if (view->GetCurrentTabIndex() != 0) {
    view->SetTab(0);
  } else {
    ChangeTab(0);
  }
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
}

void ItemController::ChangeTab(int iNo) {
  // The first call comes from opening the screen and stays silent; later ones play the sound. The
  // exchange reads the old flag and clears it in one step.
  if (std::exchange(isOpenFirst, false) == false) UiSound::PlayConfirm();
  // Handled ahead of the same-tab test below. None and NormalItemList are both 1, so on opening
  // that test would take tab 0 for the current one and build nothing.
  if (iNo == 0) {
    enumNowTabType = Category::NormalItemList;
    return GetNormalItemList();
  }
  // Indexed by tab, so the order must be that of the toggles in the layout: tab 2 gives
  // TicketList. The first entry just keeps the indices aligned, as tab 0 has already returned.
  constexpr Category kTabs[] = {Category::NormalItemList, Category::EvoItemList, Category::TicketList,
                                Category::RareBreakItemList, Category::SpecialAbilityList};
  if (iNo < 0 || iNo >= static_cast<int>(std::size(kTabs)) || enumNowTabType == kTabs[iNo]) return;
  enumNowTabType = kTabs[iNo];
  if (iNo == 1) GetEvoItemList();
  if (iNo == 2) GetTicketItemList();
  if (iNo == 3) GetRareBreakItemList();
  if (iNo == 4) GetSuperEvolutionItemList();
}

void ItemController::GetNormalItemList() {
  const DateTime now = ServerTimeUtility::Now();
  std::vector<UserItemEntity> pairs;
  for (const auto& stack : ItemDataList) {
    const auto row = seq::Find(ItemMstList, [&](const auto& mst) { return mst->itemMstId == stack->itemMstId; });
    // The null test must come first, because a stack whose master row was filtered out or is
    // absent finds nothing here.
    if (!row || !IsOpen(*row, now)) continue;
    // The numbers match NormalItemList, EventItemList, PackTicketList and TreasureBoxGachaList in
    // EnumCategoty.
    if (row->category == 1 || row->category == 3 || row->category == 6 || row->category == 8)
      pairs.push_back({stack, row});
  }
  // Equal places keep the owned order.
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const auto& a, const auto& b) { return a.itemMst->viewSequence < b.itemMst->viewSequence; });
  view->SetUIItem(seq::Select(pairs, [](const UserItemEntity& pair) {
    const auto row = RowOf(pair, pair.itemMst->closeTime);
    row->isStaminaItem = IsStamina(pair.itemMst->itemMstId);
    // Only a recovery item whose bar is full is dimmed; the others stay bright.
    row->isEnableUse = !row->isStaminaItem || !IsFull(pair.itemMst->itemMstId);
    return row;
  }));
}

void ItemController::GetTicketItemList() {
  const DateTime now = ServerTimeUtility::Now();
  std::vector<UserItemEntity> pairs;
  for (const auto& stack : ItemDataList) {
    // Unlike the normal tab, this one tests the expiry again and drops empty stacks, so a ticket
    // that runs out while the screen is open is gone at the next build.
    if (!(now < stack->expireTime) || stack->num <= 0) continue;
    const auto row = seq::Find(ItemMstList, [&](const auto& mst) { return mst->itemMstId == stack->itemMstId; });
    if (row && IsOpen(*row, now) && row->category == 4) pairs.push_back({stack, row});
  }
  // The ticket that expires soonest comes first, and equal times keep the owned order.
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const auto& a, const auto& b) { return a.itemData->expireTime < b.itemData->expireTime; });
  view->SetUIItem(
      seq::Select(pairs, [](const UserItemEntity& pair) { return RowOf(pair, pair.itemData->expireTime); }));
}

// Walks the master rows and not the stacks, so a material the player does not own still gets a
// cell, with the count 0. The enum's number is compared with the row's category:
// SpecialAbilityList picks the rows of category 7.
SharedList<ItemEle::ClassData> ItemController::MaterialsOf(Category category) const {
  SharedList<ItemEle::ClassData> cells;
  for (const auto& row : ItemMstList) {
    if (row->category != static_cast<int>(category)) continue;
    const auto owned = seq::Find(ItemDataList, [&](const auto& stack) { return stack->itemMstId == row->itemMstId; });
    cells.push_back(MakeShared<ItemEle::ClassData>(ItemEle::ClassData{IconOf(row->itemMstId, owned ? owned->num : 0)}));
  }
  return cells;
}

void ItemController::GetEvoItemList() { view->SetUIEvoItem(MaterialsOf(Category::EvoItemList)); }
void ItemController::GetRareBreakItemList() { view->SetUIRareBreakItem(MaterialsOf(Category::RareBreakItemList)); }
void ItemController::GetSuperEvolutionItemList() {
  view->SetUISuperEvolutionItem(MaterialsOf(Category::SpecialAbilityList));
}

// Tells whether a quest names this item as the one that opens it. An id of 0 or less is refused
// first, so it cannot match a quest that holds the same number in openItemMstId.
bool ItemController::IsLimitQuestOpenItem(int itemMstId) {
  return itemMstId > 0 && seq::Any(QuestMstModelRepository::Instance()->allRecordList(),
                                   [&](const auto& quest) { return quest->openItemMstId == itemMstId; });
}

void ItemController::OnClickItemUse(ItemListEle& row) {
  // Remembered here because the popup's OK and the server's answer arrive later and both work on
  // this row.
  selectedItemEle = &row;
  const auto& data = *row.GetData();
  const int id = data.itemData->iItemId;
  if (data.itemData->iNum < 1) return;
  // Tested against the time of the tap, as the row may have been drawn long before. The row is
  // dimmed but stays, so another tap brings the message again.
  if (data.dateLimit < ServerTimeUtility::Now()) {
    AlertMessageManager::Instance()->Show(Format(Localize("有効期限が過ぎたため「{0}」を使えません。"), data.strName));
    row.SetActiveUseButtonMask(true);
    return;
  }
  // A redirect wins over recovery. The first match below returns, so the order matters: an item of
  // category 4 that also opens a quest goes to the quest and not to the gacha scene.
  if (!data.strRedirect.empty()) {
    using Shop = ShopTransitionData::Type;
    const auto shop = [&](Shop type, int itemMstId) {
      const auto transition = MakeShared<ShopTransitionData>();
      transition->ShopType = type;
      transition->ItemMstId = itemMstId;
      GoTo(SceneName::ShopList, transition);
    };
    constexpr int kSpecial = QuestTransitionData::TYPE_SPECIAL, kEvent = QuestTransitionData::TYPE_EVENT;
    // Categories 3 and 6 are settled before a single id is looked at, and they take the item id
    // along; the two medals further down pass 0.
    if (data.iCategory == 3 || data.iCategory == 6) return shop(Shop::TYPE_EVENT, id);
    if (id == CommonConst::ITEM_SP_OPEN_TICKET_MERG || id == CommonConst::ITEM_SP_OPEN_TICKET_EVOL)
      return checkQuestUserLevel(data.strRedirect, kSpecial, true);
    if (id == CommonConst::ITEM_OLD_QUEST_STORY_OPEN_TICKET) return checkQuestUserLevel(data.strRedirect, kEvent, true);
    if (IsLimitQuestOpenItem(id)) return checkQuestUserLevel(data.strRedirect, kSpecial, true);
    if (id == CommonConst::ITEM_TACTICAL_BOOK) return checkQuestUserLevel(data.strRedirect, kSpecial, false);
    if (id == CommonConst::ARENA_MEDAL_ITEM_ID) return shop(Shop::TYPE_ARENA, 0);
    if (id == CommonConst::NORMAL_MEDAL_ITEM_ID) return shop(Shop::TYPE_NORMAL, 0);
    if (data.iCategory == 4) {
      const auto transition = MakeShared<GachaTransitionData>();
      transition->TicketItemMstId = id;
      return GoTo(data.strRedirect, transition);
    }
    // A redirect with this word in it goes to BannerLinkLogic as a path. What remains is used as a
    // scene name just as it stands.
    if (data.strRedirect.find("transition") != std::string::npos)
      return BannerLinkLogic::GetBannerPath(data.strRedirect, false, nullptr);
    return SceneLoader::Instance()->StartChangeScene(data.strRedirect);
  }
  // Reached only without a redirect. An id that matches none of the four ends the tap with no
  // effect.
  if (id == CommonConst::AP_ITEM_ID) UsefulAP();
  if (id == CommonConst::CP_ITEM_ID) UsefulCP();
  if (id == CommonConst::EP_ITEM_ID) UsefulEP();
  if (id == CommonConst::FP_ITEM_ID) UsefulFP();
}

// Goes on to the quest scene only after the tutorial quest is cleared; missing tutorial data
// counts as not cleared. When the scene row is missing, the message is shown with an empty name.
void ItemController::checkQuestUserLevel(const std::string& strRedirect, int questType, bool isCloseTab) {
  const auto tutorial = UserTutorialDataRepository::Instance()->GetUserTutorialData();
  if (!tutorial || tutorial->questClear1_3 == CommonConst::USER_TUTORIAL_CLOSE) {
    const auto scene =
        QuestSceneMstModelRepository::Instance()->GetByQuestSceneMstId(QuestCommonConst::STEP_TUTORIAL_SCENE_ID);
    AlertMessageManager::Instance()->Show(
        Format(Localize("「{0}」をクリア後に使用できるようになります。"), scene ? scene->name : ""));
    return;
  }
  const auto transition = MakeShared<QuestChapterTransitionData>();
  transition->QuestType = questType;
  transition->IsCloseTab = isCloseTab;
  GoTo(strRedirect, transition);
}

// Completes the data its callers have half filled: the bar's values come from them, the name and
// the counts from here. Nothing opens when the master row or the stack is missing or the count is
// 0.
void ItemController::OpenConfirm(int itemMstId, Confirm data, const std::string& title) {
  const auto row = ItemMstModelRepository::Instance()->GetByItemMstId(itemMstId);
  const auto owned = ItemDataModelRepository::Instance()->GetByItemMstId(itemMstId);
  if (!row || !owned || owned->num == 0) return;
  data.iItemMstId = itemMstId;
  data.strItemName = row->name;
  data.isViewNum = data.isViewEffect = true;
  data.iBeforeItemNum = owned->num;
  data.iAfterItemNum = owned->num - 1;
  // The callers leave one {0} in the text for the item's name, which is filled in here.
  data.strMessage = Format(data.strMessage, row->name);
  view->SetUIPopupUseItemConfirm(data);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupUseItemConfirm->Object(), Localize(title));
}

// The maximum depends on the player's level. The preview adds a whole bar to what is left: with a
// maximum of 100, 30 becomes 130, while 100 or more is refused.
void ItemController::UsefulAP() {
  const int current = RecoverTimeCalc::recoverAp();
  const auto level =
      UserLevelMstModelRepository::Instance()->GetByLevel(UserDataModelRepository::Instance()->GetUserData()->level);
  // Without a level row the maximum is 0, so a current value of 0 or more is refused and no
  // confirmation opens.
  const int maximum = level ? level->ap : 0;
  const std::string name = CommonConst::AP_NAME;
  if (current >= maximum) {
    AlertMessageManager::Instance()->Show(Localize("残" + name + "が、現在のプレイヤーレベルの最大" + name +
                                                   "を超えているため「" + name + "回復」を使えません。"));
    return;
  }
  Confirm data;
  data.strMessage = Format("{0}×1を消費して\n{1}を全回復({2})しますか？", "{0}", name, maximum);
  data.strEffectType = name;
  data.iBeforeEffect = current;
  data.iAfterEffect = current + maximum;
  OpenConfirm(CommonConst::AP_ITEM_ID, data, name + "回復");
}

// Follows the same course as UsefulAP, but with a constant maximum that does not depend on the
// level. The bar is tested again here because a dimmed button still takes taps.
void ItemController::UsefulCP() {
  const int current = RecoverTimeCalc::recoverCp();
  const std::string name = CommonConst::CP_NAME;
  if (current >= CommonConst::CP_MAX) {
    AlertMessageManager::Instance()->Show(
        Localize("残" + name + "が、最大値を超えているため「" + name + "回復」を使えません。"));
    return;
  }
  Confirm data;
  data.strMessage = Format("{0}×1を消費して\n{1}を全回復({2})しますか？", "{0}", name, CommonConst::CP_MAX);
  data.strEffectType = name;
  data.iBeforeEffect = current;
  data.iAfterEffect = current + CommonConst::CP_MAX;
  OpenConfirm(CommonConst::CP_ITEM_ID, data, name + "回復");
}

void ItemController::UsefulEP() {
  const int current = RecoverTimeCalc::recoverEp();
  if (current >= CommonConst::EP_MAX) {
    AlertMessageManager::Instance()->Show(Localize("残EPが、最大値を超えているため「EP回復」を使えません。"));
    return;
  }
  Confirm data;
  // The first argument puts {0} back in its own place. With a maximum of 10, the brackets read
  // (10) after this call while {0} still waits for OpenConfirm to insert the name.
  data.strMessage = Format("{0}×1を消費してEPを全回復({1})しますか？", "{0}", CommonConst::EP_MAX);
  data.strEffectType = "EP";
  data.iBeforeEffect = current;
  data.iAfterEffect = current + CommonConst::EP_MAX;
  OpenConfirm(CommonConst::EP_ITEM_ID, data, "EP回復");
}

void ItemController::UsefulFP() {
  const std::string name = CommonConst::FP_NAME;
  // Tested before the bar, so outside the event the player gets the message about the event even
  // when the bar is full.
  if (ChallengeCupMstModelRepository::Instance()->IsEventDo() != ChallengeCupMstModelRepository::EVENT_TYPE::OPEN) {
    AlertMessageManager::Instance()->Show(Localize("闘技場が開催されていないので「" + name + "回復」を使えません。"));
    return;
  }
  const int current = RecoverTimeCalc::recoverFp();
  if (current >= CommonConst::FP_MAX) {
    AlertMessageManager::Instance()->Show(Localize("FPが満タンなので「" + name + "回復」を使えません。"));
    return;
  }
  Confirm data;
  data.strMessage = Format("{0}×1を消費して{1}を満タンにしますか？", "{0}", name);
  data.strEffectType = name;
  data.iBeforeEffect = current;
  // This item fills up to the maximum and adds nothing beyond it: with a maximum of 5, 2 becomes
  // 5, where the other three previews would show 7.
  data.iAfterEffect = CommonConst::FP_MAX;
  OpenConfirm(CommonConst::FP_ITEM_ID, data, name + "回復");
}

void ItemController::OnClickUseItemConfirm() {
  if (!selectedItemEle) return;
  // Switched on before the request starts. Each way through DoUseItemProcess has to switch it off
  // again: no answer, a refusal and, inside OnUsed, success.
  FilterManager::Instance()->SetWaiting(true);
  StartRoutine(DoUseItemProcess(selectedItemEle->GetData()->itemData->iItemId));
}

Routine ItemController::DoUseItemProcess(int itemId) {
  const auto answer = co_await Answer(UserApi::UseItem, kErrorsHere, itemId);
  // Without an answer the counts stay as they were and only the waiting state ends.
  if (!answer) {
    FilterManager::Instance()->SetWaiting(false);
    co_return;
  }
  // An answer can still be a refusal, which carries its own text in error and changes no count.
  if (answer->isSuccess) {
    OnUsed(itemId);
  } else {
    PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, answer->error, Localize("エラー"), nullptr, nullptr,
                                          "OK");
    FilterManager::Instance()->SetWaiting(false);
  }
}

void ItemController::OnUsed(int itemId) {
  if (selectedItemEle) {
    const auto& data = *selectedItemEle->GetData();
    // Two counts go down: this one feeds the next build of a tab, and the icon's count, lowered by
    // SetUICount, feeds the row now on the screen.
    data.entity.itemData->num -= 1;
    // The bar has just been refilled, so the button is dimmed. This must come before SetUICount,
    // which redraws the row from this flag.
    selectedItemEle->GetData()->isEnableUse = false;
    selectedItemEle->SetUICount(data.itemData->iNum - 1);
  }
  if (itemId == CommonConst::AP_ITEM_ID)
    AlertMessageManager::Instance()->Show(std::string(CommonConst::AP_NAME) + "を全回復しました。");
  if (itemId == CommonConst::CP_ITEM_ID)
    AlertMessageManager::Instance()->Show(std::string(CommonConst::CP_NAME) + "を全回復しました。");
  if (itemId == CommonConst::EP_ITEM_ID) AlertMessageManager::Instance()->Show("EPを全回復しました。");
  if (itemId == CommonConst::FP_ITEM_ID)
    AlertMessageManager::Instance()->Show(std::string(CommonConst::FP_NAME) + "を満タンにしました。");
  FilterManager::Instance()->SetWaiting(false);
}

}  // namespace Lumo
