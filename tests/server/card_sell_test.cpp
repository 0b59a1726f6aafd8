/*
 * Sells cards through the sale endpoint and checks the money, the medals, the cards left and the
 * presents that come of it. Each test takes a veteran account, sets up rows directly, reads the
 * balances it will compare with and then sells. The order matters, because most expected amounts
 * are differences from balances read before the sale.
 */
#include <gmock/gmock.h>

#include "api/records/card_records.h"
#include "data/master/records/item.h"
#include "data/player/records/card_records.h"
#include "data/player/records/music_data_record.h"
#include "data/player/records/user_records.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {
namespace {

CardSellRes Sell(Player& player, const std::vector<int64_t>& ids) {
  return AskAt<CardSellRes>(player, Endpoints::CardSell.path, CardSellReq{.cardDataId = ids});
}

int64_t IdOf(Player& player, int cardMstId) {
  return Require(FindOwn(player, &CardDataRecord::cardMstId, cardMstId))->cardDataId;
}

int Money(Player& player) { return player.One<UserDataRecord>()->virtualMoney; }

TEST(CardSale, PaysByTheRulesAndSellsOnlyWhatMayBeSold) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    const int before = Money(player);
    const int medals = CountItem(player, 1003), eventMedals = CountItem(player, 501);
    // 10101 by its rarity: 900 and a medal; 10102 by its own row: 1,600, four medals and three event medals.
    const auto protectedCard = FindOwn(player, &CardDataRecord::cardMstId, 10201);
    // FindOwn gives the player's own row, so this write is what the sale sees.
    protectedCard->isProtected = true;
    const int64_t leader = FindOwn(player, &CardDataRecord::cardMstId, 410103)->cardDataId;
    // Three of the five ids may not be sold: the protected card, the party's leader and 999, which
    // is no card of the player's. They are passed over while the other two are sold.
    const auto answer =
        Sell(player, {IdOf(player, 10101), IdOf(player, 10102), protectedCard->cardDataId, leader, 999});
    ASSERT_EQ(answer.priceList.size(), 2u);
    EXPECT_EQ(Money(player), before + 900 + 1600);
    EXPECT_EQ(CountItem(player, 1003), medals + 1 + 4);
    EXPECT_EQ(CountItem(player, 501), eventMedals + 3);
    EXPECT_FALSE(FindOwn(player, &CardDataRecord::cardMstId, 10101));
    EXPECT_TRUE(FindOwn(player, &CardDataRecord::cardMstId, 10201));
    EXPECT_TRUE(FindOwn(player, &CardDataRecord::cardDataId, leader));
    // With nothing left to sell, the call is refused instead of answered with an empty list.
    EXPECT_THROW(Sell(player, {protectedCard->cardDataId, leader}), Refusal);
  });
}

TEST(CardSale, TheMemoryRaisesThePriceAndWhatCannotBeHeldGoesToThePresentBox) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    ObtainedStuffs obtained;
    Grant(player, {"music", 15, 1}, obtained);
    FindOwn(player, &MusicDataRecord::musicMstId, 15)->level = 9;  // 10 percent
    // This leaves room for 499 below the most a player can hold, 999,999,999.
    player.One<UserDataRecord>()->virtualMoney = 999'999'500;
    const size_t presentsBefore = player.Rows<PresentDataRecord>().size();
    const auto answer = Sell(player, {IdOf(player, 10101)});
    EXPECT_EQ(Money(player), 999'999'999);
    ASSERT_EQ(answer.PresentList->presentDataList.size(), 1u);
    EXPECT_EQ(answer.PresentList->presentDataList[0]->presentType, "virtualMoney");
    // The sale brings 900 plus 10 percent, 990; 499 of it fits and the other 491 become a present.
    EXPECT_EQ(answer.PresentList->presentDataList[0]->num, 990 - 499);
    EXPECT_EQ(player.Rows<PresentDataRecord>().size(), presentsBefore + 1);
  });
}

TEST(CardSale, EventMedalsArePaidOnlyWhileTheirItemRuns) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    // One second before now, the item's time is over; the sale itself still goes through.
    Require(FindMaster(player, &ItemMstRecord::itemMstId, 501))->closeTime = player.Now().AddSeconds(-1);
    const int eventMedals = CountItem(player, 501);
    Sell(player, {IdOf(player, 10102)});
    EXPECT_EQ(CountItem(player, 501), eventMedals);
  });
}

}  // namespace
}  // namespace Lumo::Server
