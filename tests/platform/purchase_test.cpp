// The store's popups, and the history screen.
#include "api/app_api_operation.h"
#include "data/player/user_inventory_manager.h"
#include "engine/ui/ui_text_field.h"
#include "platform/purchase/product_controller.h"
#include "platform/purchase/purchase_history.h"
#include "platform/purchase/purchase_popups.h"
#include "resource/download/resource_entry_manager.h"
#include "tests/support/running_game.h"

namespace Lumo {
namespace {

// A purchase here runs in a fixed order: Choose clicks a product, RegisterAge answers the
// birth-year popup that follows a player's first choice, and Pay confirms and closes the
// completion popup. SetUp waits for the product list, because Choose searches it.
class Purchase : public RunningGame {
 protected:
  void SetUp() override {
    RunningGame::SetUp();
    LogIn();
    LoadEntryList();
    store = Instantiate<PurchasePlayKitProductController>(ui::View<PurchasePlayKitProductController>(), Stage());
    Payment::queryProductList(Guard([this](const Shared<ProductList>& list) { products = list->mProducts; }), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !products.empty(); }));
  }

  // The products' pictures are downloads.
  void LoadEntryList() {
    std::string version;
    server->EditData([&](Server::GameData& data) { version = data.AssetVersion(); });
    const auto reload = ResourceEntryManager::Instance()->ReloadEntryList(version);
    ASSERT_TRUE(RunUntil([&] { return reload->IsDone(); }));
  }

  // An id that no product has clicks nothing, so a misspelt one shows up only when the next wait
  // for a popup fails.
  void Choose(const std::string& productId) {
    for (const Shared<Product>& product : products) {
      if (product->mProductId == productId) store->OnClickProduct(product);
    }
  }

  void RegisterAge(int years) {
    ASSERT_TRUE(WaitForText("生年登録"));
    // The dropdown takes one more than the age: RegisterAge(30) sets 31 and RegisterAge(12) sets
    // 13.
    Scenes::FindComponent<AgeBirthPopup>()->yearDropdown->SetValue(years + 1);
    Tap("登録する");
  }

  void Pay() {
    ASSERT_TRUE(WaitForText("購入画面"));
    Tap("購入する");
    ASSERT_TRUE(WaitForText("購入完了"));
    Tap("OK");
  }

  void OpenHistory() { Instantiate(ui::View<PurchasePlayKitCoinLog>(), Stage()); }
  int PaidStones() {
    // A grant may still be on its way, so a second of frames runs before the count is read.
    RunFor(1);
    return UserInventoryManager::Instance()->NumCoin();
  }

  Ref<PurchasePlayKitProductController> store;
  SharedList<Product> products;
};

TEST_F(Purchase, AnAdultBuysStonesAndFindsThemInTheHistory) {
  Choose("stone_100");
  RegisterAge(30);
  Pay();
  EXPECT_EQ(PaidStones(), 100);
  OpenHistory();
  EXPECT_TRUE(WaitForText("+100"));
}

TEST_F(Purchase, AnAdultIsWarnedOfHighSpendingUntilTheySwitchThatOff) {
  Choose("stone_8400");
  RegisterAge(30);
  // Each pass pays for the product already chosen and chooses it again, so the loop ends with
  // three paid and a fourth waiting behind the warning.
  for (int count = 0; count < 3; ++count) {
    Pay();
    RunFor(1);
    Choose("stone_8400");
  }
  ASSERT_TRUE(WaitForText("¥30,000を超えます。"));
  Tap("次回から確認しない");
  Tap("続ける");
  Pay();
  RunFor(1);
  // The fifth purchase goes straight from Choose to Pay, which shows that the switch tapped during
  // the fourth still holds.
  Choose("stone_8400");
  Pay();
}

TEST_F(Purchase, AMinorNeedsConsentAndStopsAtTheLimit) {
  Choose("stone_3800");
  RegisterAge(12);
  ASSERT_TRUE(WaitForText("親権者同意"));
  Tap("同意をもらった");
  Pay();
  RunFor(1);
  // Even the smaller product is refused now, as the first purchase has used up too much of the
  // limit.
  Choose("stone_100");
  EXPECT_TRUE(WaitForText("課金上限額エラー"));
  EXPECT_TRUE(WaitForText("【16歳未満】で登録済みです。"));
}

class InterruptedPurchase : public Purchase {
 protected:
  void SetUp() override {
    Purchase::SetUp();
    AllowError("OnOrderPurchaseFailure");
    // With the grant call dropped, the order ends in the result popup and not the completion one,
    // so Pay cannot be used here.
    server->Faults().Add({.kind = Server::Fault::Kind::DropBefore, .path = "/playkit/grant"});
    Choose("stone_100");
    RegisterAge(30);
    Tap("購入する");
    ASSERT_TRUE(WaitForText("購入結果"));
    Tap("OK");
  }
};

TEST_F(InterruptedPurchase, IsMadeGoodOnceByOpeningTheStore) {
  // The first visit delivers the 100 stones; the second must leave 100, not 200.
  for (int visit = 0; visit < 2; ++visit) {
    store->StartGetProductList(PlayKitProductType::General, PurchasePlayKitProductController::kStonePage);
    EXPECT_EQ(PaidStones(), 100);
  }
}

TEST_F(InterruptedPurchase, IsMadeGoodAndListedByTheHistorysReload) {
  OpenHistory();
  RunFor(1);
  EXPECT_FALSE(ShowsText("+100"));
  Tap("更新");
  EXPECT_TRUE(WaitForText("+100"));
  EXPECT_EQ(PaidStones(), 100);
}

}  // namespace
}  // namespace Lumo
