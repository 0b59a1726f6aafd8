// The rules of a player's own account: the decks it starts with, stamina, stones, cards past the holding limit and
// first clears. Those of its calls are in player_calls_test.cpp.
#include <gmock/gmock.h>

#include "api/records/quest_battle_records.h"
#include "data/master/records/card.h"
#include "data/master/records/card_growth.h"
#include "data/player/records/card_records.h"
#include "data/player/records/pictorial_records.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/progress.h"
#include "server/player/rows.h"
#include "server/player/stones.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {

namespace {

TEST(PlayerRules, BothAccountsStartWithWholeDecksAndAPartyTheyCanAfford) {
  for (const AccountKind kind : {AccountKind::Fresh, AccountKind::Veteran}) {
    Account(kind).Play([](Player& player) {
      const auto user = player.One<UserDataRecord>();
      EXPECT_EQ(player.Rows<DeckCardDataRecord>().size(), 10u * 9);
      // An empty place has a row too, with 0 as its card, so the count of rows alone would not
      // show that the main party is filled.
      EXPECT_NE(CardsOf(player, user->mainDeckDataId).at(0)->cardDataId, 0);
      for (const auto& unit : UnitsOf(player, user->mainDeckDataId)) EXPECT_NE(unit->musicDataId, 0);
      EXPECT_LE(FindOwn(player, &DeckDataRecord::deckDataId, user->mainDeckDataId)->cost,
                FindMaster(player, &UserLevelMstRecord::level, user->level)->cost);
      for (const auto& card : player.Rows<CardDataRecord>())
        EXPECT_LE(card->level, FindMaster(player, &CardMstRecord::cardMstId, card->cardMstId)->maxLevel)
            << card->cardMstId;
      EXPECT_EQ(user->ap, Points::Maximum(player, Point::Ap));
    });
  }
}

// The hour at a full count must give nothing in advance: the interval begins with the first spend.
// After 899 seconds exactly 12 Ap are there, as 13 are refused and 12 are taken. One second later
// the 900 are complete and the count is 1; had the second spend begun the interval anew, it would
// still be 0.
TEST(PlayerRules, SpendingKeepsTheBegunIntervalButAFullCountBanksNoTime) {
  Account account;
  account.Wait(3600);
  account.Play([](Player& player) { EXPECT_TRUE(Points::Spend(player, Point::Ap, 20)); });
  account.Wait(899);
  account.Play([](Player& player) {
    EXPECT_FALSE(Points::Spend(player, Point::Ap, 13));
    EXPECT_TRUE(Points::Spend(player, Point::Ap, 12));
  });
  account.Wait(1);
  account.Play([](Player& player) { EXPECT_EQ(Points::Current(player, Point::Ap), 1); });
}

TEST(PlayerRules, FreeStonesGoFirstAndARefusedPriceTakesNothing) {
  Account().Play([](Player& player) {
    const int free = Stones::Balance(player).free;
    // Adds 100 paid stones and no free ones, so the player can pay free + 100 in all.
    Stones::Add(player, 100, 0, "bought");
    EXPECT_FALSE(Charge(player, CostType::coin, 0, free + 101));
    // This cost type takes paid stones alone: 101 is refused with 100 of them there, however many
    // free ones the player has.
    EXPECT_FALSE(Charge(player, CostType::onerousCoin, 0, 101));
    EXPECT_FALSE(Charge(player, CostType::virtualMoney, 0, -5));
    EXPECT_FALSE(Charge(player, CostType::item, 401, 1));
    // Uses up the free stones and then 30 paid ones, leaving 100 - 30 = 70. The sum comes out only
    // if the refused charges above took nothing.
    EXPECT_TRUE(Charge(player, CostType::coin, 0, free + 30));
    EXPECT_EQ(Stones::Balance(player).paid, 70);
    EXPECT_EQ(Stones::Balance(player).free, 0);
  });
}

TEST(PlayerRules, CardsThatDoNotFitWaitInThePresentBox) {
  Account().Play([](Player& player) {
    const size_t known = player.Rows<PictorialDataRecord>().size();
    // Leaves room for two more cards, so of the three granted below two are held and one goes to
    // the present box.
    player.One<UserDataRecord>()->maxCard = seq::Size(player.Rows<CardDataRecord>()) + 2;
    ObtainedStuffs obtained;
    Grant(player, {"card", 10803, 3}, obtained);
    EXPECT_EQ(obtained.cardDataList.size(), 2u);
    EXPECT_EQ(obtained.presentDataList.at(0)->num, 1);
    // The three copies are of one card that was not known before, so they add a single row.
    EXPECT_EQ(player.Rows<PictorialDataRecord>().size(), known + 1);
  });
}

TEST(PlayerRules, OnlyTheFirstClearOpensTheNextStageAndExperienceCarriesOver) {
  Account().Play([](Player& player) {
    const auto clear = [&](int scene) {
      return seq::Select(ClearScene(player, scene), [](const auto& row) { return row->questSceneMstId; });
    };
    EXPECT_THAT(clear(101001), testing::IsSupersetOf({101001, 101002}));
    EXPECT_THAT(clear(101001), testing::ElementsAre(101001));

    const auto needed = [&](int level) { return FindMaster(player, &UserLevelMstRecord::level, level)->exp; };
    // A level's exp is what that level alone needs, not a running total. Paying for levels 1 and 2
    // with 1 to spare reaches level 3 in one call and leaves exp at 1.
    AddPlayerExp(player, needed(1) + needed(2) + 1);
    EXPECT_EQ(player.One<UserDataRecord>()->level, 3);
    EXPECT_EQ(player.One<UserDataRecord>()->exp, 1);
  });
}

}  // namespace

}  // namespace Lumo::Server
