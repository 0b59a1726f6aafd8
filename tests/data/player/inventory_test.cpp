/*
 * Checks what happens when cards, songs, scenes and items reach the player: which rows are stored,
 * which are marked as new, and what can be paid for. New data enters through CardDataEntity or
 * through the inventory manager's SaveObtainedStuffs, and the results are read from the
 * repositories and from the saved marks in PlayerMng. Restart separates what is kept in storage
 * from what lives in memory.
 */
#include "data/entity/card/card_data_entity.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "platform/playkit/payment_records.h"
#include "tests/support/player_data.h"

namespace Lumo {

namespace {

class Inventory : public PlayerDataTest {
 protected:
  Inventory() {
    InstallMaster<CardMstRecord>({{.cardMstId = 1, .type = "gear", .serial = 7}});
    // Cards made by the helper below have evolution level 2, and master 1 has serial 7, so they
    // match evolution card 72.
    InstallMaster<EvolutionCardMstRecord>({{.evolutionCardMstId = 72, .serial = 7, .evolutionLevel = 2}});
  }

  static Shared<CardDataRecord> Card(int64_t id, int cardMstId = 1) {
    return MakeShared<CardDataRecord>(CardDataRecord{.cardDataId = id, .cardMstId = cardMstId, .evolutionLevel = 2});
  }

  // Members are initialized before the constructor's body, so the manager already exists when the
  // masters are installed.
  Ref<UserInventoryManager> inventory = SceneObject::Create("Inventory")->AddComponent<UserInventoryManager>();
};

TEST_F(Inventory, TwoCopiesOfANewCardMakeOneEncyclopediaRowAndMarksThatLast) {
  std::vector<int64_t> announced;
  // Locals are destroyed in reverse order, so this goes before the vector that the guarded
  // callback writes to.
  Lifetime here;
  CardDataEntity::InsertOrReplaceByList(
      {Card(10), Card(11)},
      here.Guard([&](const Shared<CardDataRecord>& card) { announced.push_back(card->cardDataId); }), false);
  EXPECT_EQ(inventory->NumUsedCardSlot(), 2);
  // Both cards are stored and take a slot, but they are copies of the same master, so the callback
  // is called for the first one alone.
  EXPECT_THAT(announced, testing::ElementsAre(10));
  inventory->MarkAsReadCard(11);

  Restart();
  ASSERT_EQ(PictorialDataModelRepository::Instance()->allRecordList().size(), 1u);
  // The encyclopedia row is found under evolution 0, although both cards are at level 2; the
  // evolved form is tracked separately, as card 72.
  EXPECT_TRUE(PictorialDataModelRepository::Instance()->GetBySerialAndEvol(7, 0));
  EXPECT_TRUE(PlayerMng::Instance()->PictorialNewGetDataLsd.Value->CheckNewEvolutionCard(72));
  // The mark belongs to the single copy: 11 was read before the restart and stays read, while 10
  // is still new.
  EXPECT_TRUE(CardDetailParamEntity(Card(10)).newFlg);
  EXPECT_FALSE(CardDetailParamEntity(Card(11)).newFlg);
}

TEST_F(Inventory, StoresEveryPartOfARewardAndMarksAnOpenedSceneOnce) {
  const auto reward = MakeShared<ObtainedStuffs>();
  // The list holds a null entry and a card whose master 999 does not exist. With room for three
  // cards, one free slot below means that the null was skipped and card 11 was stored all the
  // same.
  reward->cardDataList = {Card(10), nullptr, Card(11, 999)};
  reward->musicDataList = {MakeShared<MusicDataRecord>(MusicDataRecord{.musicDataId = 1, .musicMstId = 4})};
  reward->questProgressDataList = {MakeShared<QuestProgressDataRecord>(QuestProgressDataRecord{.questSceneMstId = 5})};
  reward->userData = MakeShared<UserDataRecord>(UserDataRecord{.userId = 1, .maxCard = 3});
  EXPECT_EQ(inventory->SaveObtainedStuffs(reward), 4);
  EXPECT_EQ(inventory->NumFreeCardSlot(), 1);
  EXPECT_TRUE(PlayerMng::Instance()->MusicNewGetDataLsd.Value->CheckNewMusic(4));

  const auto scenes = PlayerMng::Instance()->QuestNewGetDataLsd.Value;
  EXPECT_TRUE(scenes->IsNew(5));
  scenes->SetSceneData(5, false);
  // The same reward is saved again after scene 5 was marked as seen, and the scene must not turn
  // new a second time.
  inventory->SaveObtainedStuffs(reward);
  EXPECT_FALSE(scenes->IsNew(5));
}

TEST_F(Inventory, OnlyUnexpiredStacksPay) {
  // The stack of 5 expires at this very moment and no longer counts, while the stack of 3 has one
  // second left. So 3 can be paid and 4 cannot, although 8 are stored.
  Store<ItemDataModelRepository>({{.itemDataId = 1, .itemMstId = 9, .num = 5, .expireTime = now},
                                  {.itemDataId = 2, .itemMstId = 9, .num = 3, .expireTime = now.AddSeconds(1)}});
  EXPECT_TRUE(inventory->IsEnoughToConsume(CostType::item, 9, 3));
  EXPECT_FALSE(inventory->IsEnoughToConsume(CostType::item, 9, 4));
  // With neither a balance nor a player record.
  EXPECT_TRUE(inventory->IsEnoughToConsume(CostType::free, 0, 1000));
  for (const CostType type : {CostType::coin, CostType::freeCoin, CostType::virtualMoney})
    EXPECT_FALSE(inventory->IsEnoughToConsume(type, 0, 1));
}

TEST_F(Inventory, OnlyADeckWithoutATypeCountsAsNormal) {
  Store<DeckDataModelRepository>(
      {{.deckDataId = 1}, {.deckDataId = 2, .type = ""}, {.deckDataId = 3, .type = "normal"}});
  // Reads the decks back from storage, so the difference between an unset type and one that was
  // set must survive saving.
  Restart();
  const auto decks = DeckDataModelRepository::Instance()->GetListByType("normal");
  EXPECT_THAT(seq::Select(decks, [](const auto& deck) { return deck->deckDataId; }), testing::ElementsAre(1, 3));
}

}  // namespace

}  // namespace Lumo
