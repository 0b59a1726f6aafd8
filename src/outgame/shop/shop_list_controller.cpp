/*
 * Opens a tab of the store and fills it with rows. Initialize takes the tab from the transition
 * data, puts up the filter, sets the header and lets SetUpTab choose a source: recoveries are
 * built on the spot, products come back from the purchase layer through the Create methods, and
 * exchange rows follow an answer of the shop API. Each of these ends in OpenScene, which releases
 * the filter. The same path runs again for a refresh or a change of tab, so its steps must bear
 * repeating.
 */
#include "outgame/shop/shop_list_controller.h"

#include "api/endpoints/shop_api.h"
#include "api/endpoints/stock_api.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "data/player/user_repositories.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/shop/shop_gift.h"
#include "outgame/shop/shop_list_view.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "platform/playkit/payment.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

using enum ShopTransitionData::Type;
using Urls = CommonConst::WebViewUrls;

namespace {

// The loader drops a request made during the change that is bringing this screen.
Routine GoHome() {
  co_await While([] { return SceneLoader::Instance()->GetIsLoadingScene(); });
  SceneLoader::Instance()->StartChangeScene(SceneName::Home, MakeShared<BaseInitialData>());
}

}  // namespace

void ShopListBackgroundSetter::Initialize(const Shared<BaseInitialData>& data) {
  const auto shop = data.As<ShopTransitionData>();
  // Data of another kind makes shop null and gets the default backdrop; the controller goes home
  // in that case.
  CurrentSetting = shop && shop->ShopType == TYPE_SPECIAL ? specialTypeSetting : defaultSetting;
}

void ShopListController::Initialize(const Shared<BaseInitialData>& data) {
  BgmCallLogic::PlayBgmShop();
  parameter = data.As<ShopTransitionData>();
  // Without shop data there is no tab to show. Leaving here keeps the code below from reading a
  // null parameter.
  if (!parameter) {
    StartRoutine(GoHome());
    return;
  }
  ShopType = parameter->ShopType;
  shopListView->CheckPurchaseButtons(ShopType);

  if (ShopType == TYPE_SPECIAL) shopListView->ShowSpecialBannerImage();
  // The release for this filter is in OpenScene, so a new branch in SetUpTab has to end there too.
  QuestScreen::SetFilter(true);
  SetHeader();
  SetUpTab();
}

void ShopListController::SetHeader() {
  using Texts = ShopUIMessage;
  // The title is localised here, but the explanation arrives localised because some of them take
  // arguments. The help address is written for each tab, even one that names none, so that the
  // address of the tab before does not stay behind.
  const auto set = [](const char* title, const std::string& explanation, const std::string& helpUrl = "") {
    HeaderFooterController& header = *HeaderFooterController::Instance();
    header.SetHeaderTextName(Localize(title));
    header.SetExplainText(explanation);
    header.SetHelpButtonOpenUrl(helpUrl);
  };
  // The phone stores are named only on their own phones; this client runs on neither.
  const std::string store = Localize("ストア");
  switch (ShopType) {
    case TYPE_STONE:
      return set(Texts::PURCHASE_STONE_HEADER_TITLE, Localize(Texts::PURCHASE_STONE_HEADER_INFO, store));
    case TYPE_NORMAL:
      return set(Texts::EXCHANGE_ADVENTURER_MEDAL_HEADER_TITLE, Localize(Texts::EXCHANGE_ADVENTURER_MEDAL_HEADER_INFO));
    case TYPE_ARENA:
      return set(Texts::EXCHANGE_ARENA_MEDAL_HEADER_TITLE, Localize(Texts::EXCHANGE_ARENA_MEDAL_HEADER_INFO),
                 Urls::HelpArenaBattle());
    case TYPE_EVENT:
      return set(Texts::EXCHANGE_EVENT_ITEM_HEADER_TITLE, Localize(Texts::EXCHANGE_EVENT_ITEM_HEADER_INFO),
                 Urls::HelpEventItem());
    case TYPE_USEFUL:
      return set(Texts::PURCHASE_OTHER_HEADER_TITLE,
                 Localize(Texts::PURCHASE_OTHER_HEADER_INFO, CommonConst::AP_NAME, CommonConst::CP_NAME));
    case TYPE_SPECIAL:
      return set(Texts::PURCHASE_PREMIUM_PASS_HEADER_TITLE, Localize(Texts::PURCHASE_PREMIUM_PASS_HEADER_INFO, store),
                 Urls::HelpPremiumPass());
    case TYPE_EXTENSION:
      return set(Texts::PURCHASE_ITEM_PACK_HEADER_TITLE, Localize(Texts::PURCHASE_ITEM_PACK_HEADER_INFO, store));
  }
}

void ShopListController::SetUpTab() {
  // Recoveries need no list from the server: the size of the player's card box is enough to build
  // the rows.
  if (ShopType == TYPE_USEFUL) {
    StartRoutine(ShowRows(ShopRows::Recoveries(UserDataModelRepository::Instance()->GetUserData()->maxCard)));
  } else if (ShopType == TYPE_STONE || ShopType == TYPE_SPECIAL || ShopType == TYPE_EXTENSION) {
    // Stones and item packs are both General products, so the shop type goes along to tell them
    // apart.
    purchasePlayKitProductController->StartGetProductList(
        ShopType == TYPE_SPECIAL ? PlayKitProductType::Ticket : PlayKitProductType::General,
        static_cast<int>(ShopType));
  } else {
    RequestExchangeList();
  }
}

void ShopListController::RequestExchangeList() {
  // Read once and captured by value, so the request, the event count and the rows all speak of the
  // same item.
  const int itemMstId = parameter->ItemMstId;
  const auto show = [this, itemMstId](const SharedList<ShopDataRecord>& counts) {
    // The answer has brought the paying item's count up to date.
    shopListView->SetUINormalMedal(OwnedItemCount(CommonConst::NORMAL_MEDAL_ITEM_ID));
    shopListView->SetUIArenaMedal(OwnedItemCount(CommonConst::ARENA_MEDAL_ITEM_ID));
    // The event item shows its usable count, the same figure that OfferExchange holds against the
    // price: 12 left over from a closed event show as 0.
    if (ShopType == TYPE_EVENT)
      shopListView->SetUIEventItem(CommonConst::GetThumbnailImagePath(itemMstId), UsableItemCount(itemMstId));
    StartRoutine(ShowRows(ShopRows::Exchanges(counts, itemMstId, IsExchange())));
  };
  ShopApi::GetShopList(Guard([show](const Shared<ShopDataRes>& res) { show(res->shopList); }),
                       Guard([this, show](const Errors& errors) {
                         // A failed request still builds the rows, with no counts, so that the
                         // screen opens and the filter goes away. The error popup comes on top of
                         // that.
                         show({});
                         OnShowErrorPopup(errors);
                       }),
                       static_cast<int>(ShopType), itemMstId);
}

// The rows are taken by value because the coroutine goes on after the caller's temporaries are
// gone.
Routine ShopListController::ShowRows(SharedList<ClassShopData> rows) {
  shopListView->InitLoop(rows);
  // The wait stands between filling the list and opening the scene, so the filter stays up until
  // the queued pictures are there.
  co_await QuestScreen::LoadQueuedImages();
  OpenScene();
}

void ShopListController::CreateStoneList(const Shared<ProductList>& productList) {
  shopListView->InitLoop(ShopRows::Stones(*productList));
  OpenScene();
}

void ShopListController::CreateTicketList(PlayKitProductType, const Shared<ProductList>& productList,
                                          const SharedList<Ticket>& ticketStatusList) {
  shopListView->InitLoop(ShopRows::Passes(*productList, ticketStatusList));
  // The passes are shown without scrolling, however many there are.
  shopListView->SetActiveScroll(false);
  OpenScene();
}

void ShopListController::CreateItemPackList(const Shared<ProductList>& productList,
                                            const SharedList<PackDataRecord>& packDataRecordList) {
  // Four cards of 284 with three gaps of 14 take 1178 in width, and a fifth makes it 1476. So four
  // packs stand still, and five can be scrolled.
  constexpr int kRowsThatFit = 4;
  const auto rows = ShopRows::ItemPacks(*productList, packDataRecordList,
                                        UserDataModelRepository::Instance()->GetUserData()->maxCardStock);
  shopListView->InitLoop(rows);
  // Called for a filled list as well, so that a text left from an earlier, empty list is taken
  // away.
  shopListView->SetActiveEmptyProductText(rows.empty(), ShopType);
  shopListView->SetActiveScroll(seq::Size(rows) > kRowsThatFit);
  OpenScene();
}

void ShopListController::OpenScene() {
  SceneOpenAnim();
  // The filter is released before the tutorial gets its turn, so that the tutorial does not play
  // beneath it.
  QuestScreen::Release();
  tutorial->PlayIfDue();
}

void ShopListController::OnClickSpecifiedCommercialTransactions() {
  PopupManager::Instance()->OpenWebViewPopup(Urls::SpecifiedCommercialTransactions());
}

void ShopListController::OnClickStonePolicy() { PopupManager::Instance()->OpenWebViewPopup(Urls::GemTermOfService()); }

void ShopListController::OpenSpecialItemHelpPopup() {
  PopupManager::Instance()->OpenWebViewPopup(Urls::SpecialItemInformation());
}

void ShopListController::OpenItemPackHelpPopup() {
  PopupManager::Instance()->OpenWebViewPopup(Urls::ItemPackInformation());
}

void ShopListController::OnClickStoneHistory() { SceneLoader::Instance()->StartAddScene(SceneName::PurchaseHistory); }

void ShopListController::OnClickContact() { SceneLoader::Instance()->StartAddScene(SceneName::FAQTop); }

void ShopListController::OnClickAgeConfirm() {
  static constexpr std::array kAgeGroups = {"年齢が登録されていません。", "【16歳未満】で登録済みです。",
                                            "【16歳以上〜20歳未満】で登録済みです。", "【20歳以上】で登録済みです。"};
  const auto show = [this](const Shared<AgeVerification>& age) {
    // The cast turns a negative group into a huge number, so the one comparison below covers both
    // ends: 3 picks the last text, while 4 and -1 both give an empty one.
    const auto group = static_cast<size_t>(age->mAgeGroup);
    textAgeGroup->SetText(group < kAgeGroups.size() ? Localize(kAgeGroups[group]) : "");
    PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupAgeConfirm, Localize("登録年齢確認"));
  };
  Payment::verifyAge(Guard(show), nullptr);
}

void ShopListController::ExtendMaxCardStock(Callback<> onComplete) {
  // The lambda holds only onComplete and touches nothing of this screen itself.
  StockApi::ExtendMaxCardStock(Unowned([onComplete] { onComplete(); }));
}

}  // namespace Lumo
