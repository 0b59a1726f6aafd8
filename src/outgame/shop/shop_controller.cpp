/*
 * Runs the shop's menu, from which the player goes on to a tab of the store. Initialize fills the
 * medal counts, the pickup badge and the event list, then leaves the visible opening to the
 * Present routine. A menu button leads straight to its tab, except the event button, which opens a
 * popup with one row per open event item. Buttons and rows both end in OnClickItemObject, which
 * packs the choice into transition data and changes the scene.
 */
#include "outgame/shop/shop_controller.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/row_entities.h"
#include "data/entity/show_chara_data_entity.h"
#include "data/master/item_repositories.h"
#include "data/player/home_repositories.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/shop/shop_gift.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/background/show_character_view.h"
#include "screen/format/format_utility.h"
#include "screen/popup/popup_manager.h"
#include "screen/show_picture.h"

namespace Lumo {

namespace {

using Entry = ShopMenuPrefab::ClassShopMenuData;
using enum ShopTransitionData::Type;

constexpr int kEventItemCategories[] = {3, 6};

// Collects the items of the event categories, drops those that are not open now and puts the
// highest viewSequence first. An item whose closing time is the unlimited value gets no countdown.
std::vector<Entry> OpenEventEntries() {
  SharedList<ItemMstRecord> items;
  for (int category : kEventItemCategories)
    seq::Append(items, ItemMstModelRepository::Instance()->GetListByCategory(category));
  std::erase_if(items, [](const auto& item) { return !ItemMasterEntity(item).IsOpen(); });
  return seq::Select(seq::SortedByDescending(items, [](const auto& item) { return item->viewSequence; }),
                     [](const auto& item) {
                       // The values are matched to the fields of ClassShopMenuData by position, so
                       // their order has to follow the struct.
                       return Entry{TYPE_EVENT,
                                    item->name,
                                    item->itemMstId,
                                    OwnedItemCount(item->itemMstId),
                                    item->closeTime != CommonConst::UnlimitedTime,
                                    item->closeTime};
                     });
}

}  // namespace

void ShopMenuPrefab::SetUI(const ClassShopMenuData& data, Callback<> onClick) {
  // Kept because OnFrame needs the time limit after this call has returned.
  shopMenuData = data;
  choose = std::move(onClick);
  for (const auto& image : {imageItem, imageMiniIcon})
    ShowPicture(image, CommonConst::GetThumbnailImagePath(data.iItemMstId));
  textName->SetText(data.strName);
  textCount->SetText(FormatUtility::ToStringNumber(data.iItemCount));
  objLimitTimeBlock->SetActive(data.isLimitTime);
}

// The remaining time is written anew each frame while the period is active. Once it is over, the
// last text stays, as nothing here removes the row.
void ShopMenuPrefab::OnFrame() {
  if (shopMenuData.isLimitTime && FormatUtility::IsActiveTime(shopMenuData.dateLimitTime))
    textLimitTime->SetText(Localize("あと") + FormatUtility::GetRemainTimeFormat(shopMenuData.dateLimitTime));
}

void ShopPopupEventListView::SetUI(const std::vector<Entry>& entries, const Ref<ShopController>& controller) {
  objList->SetActive(!entries.empty());
  objNoneList->SetActive(entries.empty());
  // InitList can be called again, and without this the new rows would be added below the old ones.
  transGrid->DestroyChildren();
  for (const Entry& entry : entries) {
    // The entry is captured by value: the list comes from a temporary in InitList and is gone by
    // the time a row is tapped.
    Instantiate<ShopMenuPrefab>(ui::View<ShopMenuPrefab>(), transGrid)->SetUI(entry, Guard([this, controller, entry] {
                                                                                GetComponent<PopupInner>()
                                                                                    ->ClosePopup();
                                                                                // The popup is closed first, since this call leaves
                                                                                // the scene.
                                                                                controller->OnClickItemObject(entry);
                                                                              }));
  }
}

void ShopMenuListView::SetUI(int normalMedals, int arenaMedals, bool hasPickup) {
  textNormalMedal->SetText(FormatUtility::ToStringNumber(normalMedals));
  textArenaMedal->SetText(FormatUtility::ToStringNumber(arenaMedals));
  objShopPickupBadge->SetActive(hasPickup);
}

void ShopController::Initialize(const Shared<BaseInitialData>&) {
  // Stays on until Present has set up the background.
  PopupManager::Instance()->SetActiveMiniLoading(true);
  BgmCallLogic::PlayBgmShop();
  InitList();
  StartRoutine(Present());
}

void ShopController::InitList() {
  // There may be no pickup record, so it is tested before its fields are read. The badge also
  // needs the pack flag and an end time that has not passed.
  const auto pickup = ShopPickupRepository::Instance()->GetData();
  shopMenuListView->SetUI(OwnedItemCount(CommonConst::NORMAL_MEDAL_ITEM_ID),
                          OwnedItemCount(CommonConst::ARENA_MEDAL_ITEM_ID),
                          pickup && pickup->isPickupPack && FormatUtility::IsActiveTime(pickup->pickupEndTime));
  eventListView->SetUI(OpenEventEntries(), this);
}

// The background is awaited before the opening animation, so the scene does not open without it,
// and only then does the loading sign go. A tutorial that is due plays to its end before the
// character is set up.
Routine ShopController::Present() {
  // One entity serves both the background and the character, so the two belong together.
  const auto shopkeeper = ShowCharaDataEntity::CreateEntity(SceneCode::Shop);
  co_await showBackgroundView->SetupView(shopkeeper);
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  if (tutorial->PlayIfDue()) co_await While([&] { return tutorial->IsPlayingTutorial; });
  co_await showCharacterView->SetupView(shopkeeper, {.IsSceneChangeRemove = false});
}

// Entries without an item leave iItemMstId at 0; the two medal tabs pass the medal they are paid
// with.
void ShopController::OnClick(ShopMenuListView::EnumShoType type) {
  using enum ShopMenuListView::EnumShoType;
  switch (type) {
    case Purchase:
      return OnClickItemObject({TYPE_STONE, Localize("zarを購入")});
    case Special:
      return OnClickItemObject({TYPE_SPECIAL, Localize("スペシャルアイテムを購入")});
    case Other:
      return OnClickItemObject({TYPE_USEFUL, Localize("その他を購入")});
    case Areana:
      return OnClickItemObject({TYPE_ARENA, Localize("アリーナメダルで購入"), CommonConst::ARENA_MEDAL_ITEM_ID});
    case Normal:
      return OnClickItemObject({TYPE_NORMAL, Localize("ノーマルメダルで購入"), CommonConst::NORMAL_MEDAL_ITEM_ID});
    case Extension:
      return OnClickItemObject({TYPE_EXTENSION, Localize("アイテムパックを購入")});
    case Event:
      // Stays in this scene; the transition follows when a row of the list is tapped.
      return PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, eventListView->Object());
  }
}

// Only the type, the item and the header's text travel to the list scene. The owned count and the
// time limit serve the menu alone.
void ShopController::OnClickItemObject(const Entry& entry) {
  const auto data = MakeShared<ShopTransitionData>();
  data->ShopType = entry.iShopType;
  data->ItemMstId = entry.iItemMstId;
  data->ShopHeaderName = entry.strName;
  QuestScreen::Leave(*this, SceneName::ShopList, data);
}

}  // namespace Lumo
