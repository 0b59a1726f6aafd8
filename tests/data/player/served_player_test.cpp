/*
 * Runs the player's data repair and balance query against the local server, where the other player
 * tests write the rows themselves. The requests complete while RunUntil drives the app, so each
 * test starts one, waits for a visible effect and checks the repositories or the inventory after
 * that.
 */
#include "core/save/player_mng.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/quest_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "data/storage/data_repair_manager.h"
#include "engine/scene/scene_object.h"
#include "platform/playkit/payment_records.h"
#include "tests/support/served_client.h"

namespace Lumo {

namespace {

class ServedPlayer : public ServedClient {
 protected:
  // GoogleTest calls just this override, so the base class's setup has to be called by hand,
  // before the components are added.
  void SetUp() override {
    ServedClient::SetUp();
    SceneObject::Create("PlayerMng")->AddComponent<PlayerMng>();
    inventory = SceneObject::Create("Inventory")->AddComponent<UserInventoryManager>();
  }

  Ref<UserInventoryManager> inventory;
};

TEST_F(ServedPlayer, TheRepairFillsTheTablesWithAFreshAccount) {
  DataRepairManager::Instance()->RepairData();
  // Waits for the repair to report valid and also for cards to be counted, since the checks below
  // need stored rows.
  ASSERT_TRUE(RunUntil([&] { return DataRepairManager::Instance()->IsValid() && inventory->NumUsedCardSlot() > 0; }));
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  // Follows the ids across tables: the user names the main deck, its first position names a card,
  // and that card must be stored.
  const auto leader = DeckCardDataModelRepository::Instance()->GetDataByIndex(user->mainDeckDataId, 1, 1);
  EXPECT_TRUE(CardDataModelRepository::Instance()->GetCardDataById(leader->cardDataId));
  EXPECT_EQ(DeckDataModelRepository::Instance()->GetListByType("normal").size(), 10u);
  EXPECT_TRUE(QuestProgressDataModelRepository::Instance()->GetByMstId(101001));
  // A fresh account has progress for its first scene and no row yet for the next.
  EXPECT_FALSE(QuestProgressDataModelRepository::Instance()->GetByMstId(101002));
  EXPECT_TRUE(inventory->IsEnoughToConsume(CostType::item, 1000, 1));
}

TEST_F(ServedPlayer, AFailedBalanceQueryKeepsTheOldAmount) {
  inventory->lastSavedGemBalance = MakeShared<Balance>(R"({"balance_total_gem": 70})");
  // The fault lasts for the whole test, so a repeated query cannot succeed and bring a new amount.
  server->Faults().Add({.kind = Server::Fault::Kind::HttpStatus, .value = 500, .times = Server::Fault::kAlways});
  int reported = 0;
  inventory->ReloadGemBalance(Guard([&](const Shared<Balance>& balance) { reported = balance->mTotal; }));
  // Zero means that the callback has not run yet. This works because the expected amount, 70, is
  // not zero.
  ASSERT_TRUE(RunUntil([&] { return reported != 0; }));
  // On failure the callback receives the last saved balance, and that same amount stays in the
  // inventory.
  EXPECT_EQ(reported, 70);
  EXPECT_EQ(inventory->NumPremiumStone(), 70);
}

}  // namespace

}  // namespace Lumo
