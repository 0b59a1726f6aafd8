/*
 * Moves cards between a player's box and the reserve through the endpoints, and locks and unlocks
 * them in either place. A card keeps its cardDataId on the way, so the tests follow it by that id,
 * through the player's CardDataRecord rows while it is in the box and through the
 * StockCardDataList endpoint while it is in the reserve. Each test does its steps in one Play
 * call, and later steps rely on what earlier ones changed.
 */
#include <gmock/gmock.h>

#include "api/records/card_records.h"
#include "api/records/stock_records.h"
#include "data/player/records/card_records.h"
#include "data/player/records/user_records.h"
#include "server/player/rows.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {
namespace {

int64_t IdOf(Player& player, int cardMstId) {
  return Require(FindOwn(player, &CardDataRecord::cardMstId, cardMstId))->cardDataId;
}

TEST(ReserveBox, KeepsTheWholeCardAndGivesItBack) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    const auto card = FindOwn(player, &CardDataRecord::cardMstId, 1410503);
    card->isProtected = true;  // a favourite may be moved
    // A copy, not the row: the card leaves the player's rows with the next call, and the values to
    // compare with must stay as they were.
    const CardDataRecord before = *card;
    const size_t owned = player.Rows<CardDataRecord>().size();
    AskAt<CardToStockRes>(player, Endpoints::CardToStock.path, CardToStockReq{.cardDataIdList = {before.cardDataId}});
    EXPECT_EQ(player.Rows<CardDataRecord>().size(), owned - 1);
    const auto listed = AskAt<StockCardDataRes>(player, Endpoints::StockCardDataList.path, StockCardDataReq{});
    ASSERT_EQ(listed.CardDataList.size(), 1u);
    EXPECT_EQ(listed.CardDataList[0]->level, before.level);

    AskAt<CardFromStockRes>(player, Endpoints::CardFromStock.path,
                            CardFromStockReq{.cardDataIdList = {before.cardDataId}});
    // Found by its old cardDataId, so the card that comes back is the same one and not a new card
    // of the same kind.
    const auto back = Require(FindOwn(player, &CardDataRecord::cardDataId, before.cardDataId));
    EXPECT_EQ(back->evolutionLevel, before.evolutionLevel);
    EXPECT_TRUE(back->isProtected);
    EXPECT_TRUE(
        AskAt<StockCardDataRes>(player, Endpoints::StockCardDataList.path, StockCardDataReq{}).CardDataList.empty());
  });
}

TEST(ReserveBox, RefusesPartyMembersAndWhatDoesNotFit) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    const auto toStock = [&](std::vector<int64_t> ids) {
      return AskAt<CardToStockRes>(player, Endpoints::CardToStock.path, CardToStockReq{.cardDataIdList = ids});
    };
    EXPECT_THROW(toStock({IdOf(player, 410103)}), Refusal);  // the leader of the first party
    EXPECT_THROW(toStock({}), Refusal);
    player.One<UserDataRecord>()->maxCardStock = 1;
    // Two cards against room for one: the call is refused as a whole, and the first card is still
    // in the box afterwards.
    EXPECT_THROW(toStock({IdOf(player, 10101), IdOf(player, 10201)}), Refusal);
    EXPECT_TRUE(FindOwn(player, &CardDataRecord::cardMstId, 10101));
    toStock({IdOf(player, 10101)});
    // The limit is set to the number of cards now in the box, so even one card coming back is too
    // many.
    player.One<UserDataRecord>()->maxCard = static_cast<int>(player.Rows<CardDataRecord>().size());
    const int64_t reserved = AskAt<StockCardDataRes>(player, Endpoints::StockCardDataList.path, StockCardDataReq{})
                                 .CardDataList.at(0)
                                 ->cardDataId;
    EXPECT_THROW(
        AskAt<CardFromStockRes>(player, Endpoints::CardFromStock.path, CardFromStockReq{.cardDataIdList = {reserved}}),
        Refusal);
  });
}

TEST(ReserveBox, LocksAndUnlocksACardWhereItLiesAndNoOneElses) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    const int64_t id = IdOf(player, 10101);
    AskAt<CardToStockRes>(player, Endpoints::CardToStock.path, CardToStockReq{.cardDataIdList = {id}});
    const auto locked = AskAt<CardProtectRes>(player, Endpoints::CardProtect.path, CardProtectReq{.cardDataId = id});
    EXPECT_TRUE(locked.isStockCard);
    ASSERT_EQ(locked.CardDataList.size(), 1u);
    EXPECT_EQ(locked.CardDataList[0]->cardDataId, id);
    EXPECT_TRUE(locked.CardDataList[0]->isProtected);
    // Asks the endpoint anew at each call, so the checks below see what the reserve holds then and
    // not an earlier answer.
    const auto reserve = [&] {
      return AskAt<StockCardDataRes>(player, Endpoints::StockCardDataList.path, StockCardDataReq{}).CardDataList.at(0);
    };
    EXPECT_TRUE(reserve()->isProtected);
    // Locking must not bring the card back to the box.
    EXPECT_FALSE(FindOwn(player, &CardDataRecord::cardDataId, id));

    const auto unlocked =
        AskAt<CardUnProtectRes>(player, Endpoints::CardUnProtect.path, CardUnProtectReq{.cardDataId = id});
    EXPECT_TRUE(unlocked.isStockCard);
    EXPECT_FALSE(unlocked.CardDataList.at(0)->isProtected);
    EXPECT_FALSE(reserve()->isProtected);

    // A card of the box is answered as one.
    const int64_t owned = IdOf(player, 10201);
    const auto box = AskAt<CardProtectRes>(player, Endpoints::CardProtect.path, CardProtectReq{.cardDataId = owned});
    EXPECT_FALSE(box.isStockCard);
    EXPECT_TRUE(Require(FindOwn(player, &CardDataRecord::cardDataId, owned))->isProtected);

    // Ids that no screen sends, another player's card among them, in the box or the reserve.
    Player& other = player.call.CreatePlayer();
    // This id does belong to a card, so a lookup that left out the owner would find it.
    const int64_t othersCard = IdOf(other, 10101);
    for (const int64_t wrong : {int64_t{0}, int64_t{-1}, int64_t{INT32_MAX}, othersCard}) {
      EXPECT_THROW(AskAt<CardProtectRes>(player, Endpoints::CardProtect.path, CardProtectReq{.cardDataId = wrong}),
                   Refusal)
          << wrong;
      EXPECT_THROW(
          AskAt<CardUnProtectRes>(player, Endpoints::CardUnProtect.path, CardUnProtectReq{.cardDataId = wrong}),
          Refusal)
          << wrong;
    }
    AskAt<CardToStockRes>(other, Endpoints::CardToStock.path, CardToStockReq{.cardDataIdList = {othersCard}});
    EXPECT_THROW(AskAt<CardProtectRes>(player, Endpoints::CardProtect.path, CardProtectReq{.cardDataId = othersCard}),
                 Refusal);
    // Asked as the other player: the refused calls must not have marked the card either.
    EXPECT_FALSE(AskAt<StockCardDataRes>(other, Endpoints::StockCardDataList.path, StockCardDataReq{})
                     .CardDataList.at(0)
                     ->isProtected);
  });
}

}  // namespace
}  // namespace Lumo::Server
