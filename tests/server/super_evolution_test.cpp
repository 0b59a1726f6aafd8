/*
 * Takes one card of a veteran's account through super evolution and then through opening, raising
 * and resetting its special abilities. The helpers send the requests as a client would, while the
 * tests write to the player's rows directly to set up each condition. A request the server turns
 * down surfaces as a thrown Refusal. Both ability tests first raise the card to level 70 and
 * super-evolve it, and their expected numbers follow from a budget of 10 points.
 */
#include <gmock/gmock.h>

#include "api/records/card_records.h"
#include "data/master/records/evolution.h"
#include "data/player/records/card_records.h"
#include "data/player/records/quest_records.h"
#include "data/player/records/user_records.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "server/player/stones.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {
namespace {

constexpr int kSage = 1410503;  // the veteran's fully awakened ★6 of serial 10503
constexpr int kCore = 25;       // the item that each level of an ability costs

// Returns the player's own row and not a copy, so the tests can change the card by assigning
// through it.
Shared<CardDataRecord> Sage(Player& player) { return Require(FindOwn(player, &CardDataRecord::cardMstId, kSage)); }

void SuperEvolve(Player& player) {
  AskAt<CardSuperEvolutionRes>(player, Endpoints::CardSuperEvolution.path,
                               CardSuperEvolutionReq{.cardDataId = Sage(player)->cardDataId});
}

CardSpecialAbilityOpenRes Open(Player& player, int ability) {
  return AskAt<CardSpecialAbilityOpenRes>(
      player, Endpoints::CardSpecialAbilityOpen.path,
      CardSpecialAbilityOpenReq{.cardDataId = Sage(player)->cardDataId, .specialAbilityMstId = ability});
}

// Without the last argument the list of material cards goes out empty, which asks for a raise that
// uses no cards.
CardSpecialAbilityLevelUpRes LevelUp(Player& player, int ability, std::vector<int64_t> cards = {}) {
  return AskAt<CardSpecialAbilityLevelUpRes>(player, Endpoints::CardSpecialAbilityLevelUp.path,
                                             CardSpecialAbilityLevelUpReq{.cardDataId = Sage(player)->cardDataId,
                                                                          .specialAbilityMstId = ability,
                                                                          .materialCardDataIdList = std::move(cards)});
}

void Reset(Player& player, int ability) {
  AskAt<CardSpecialAbilityResetRes>(
      player, Endpoints::CardSpecialAbilityReset.path,
      CardSpecialAbilityResetReq{.cardDataId = Sage(player)->cardDataId, .specialAbilityMstId = ability});
}

// Searches by ability alone, which is enough while only one card has abilities here. The result is
// null when the ability has no record, and the tests rely on that.
Shared<CardSpecialAbilityDataRecord> AbilityRecord(Player& player, int ability) {
  return seq::Find(player.Rows<CardSpecialAbilityDataRecord>(),
                   [&](const auto& row) { return row->specialAbilityMstId == ability; });
}

TEST(SuperEvolution, TakesOnlyAFullyGrownCardWhoseTrialRewardIsTakenAndOnlyOnce) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    EXPECT_THROW(SuperEvolve(player), Refusal);  // level 64
    // From here each refusal has a single cause: the level is met first, then the trial's reward
    // is marked untaken and restored, then the evolution level is lowered to 3 and restored to 4.
    Sage(player)->level = 70;
    const auto trial = Require(FindOwn(player, &QuestProgressDataRecord::questSceneMstId, 1201002));
    trial->isGetFirstClearReward = 0;
    EXPECT_THROW(SuperEvolve(player), Refusal);
    trial->isGetFirstClearReward = 1;
    Sage(player)->evolutionLevel = 3;
    EXPECT_THROW(SuperEvolve(player), Refusal);
    Sage(player)->evolutionLevel = 4;
    SuperEvolve(player);
    EXPECT_EQ(Sage(player)->superEvolutionLevel, 1);
    // The same card, still meeting the other conditions, is refused because it has already
    // evolved.
    EXPECT_THROW(SuperEvolve(player), Refusal);
  });
}

TEST(SpecialAbilities, OpeningsCostTheirSurchargeAndARaiseWithCardsTakesExactlyTheCopiesItNeeds) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    Sage(player)->level = 70;
    SuperEvolve(player);
    // Both balances are read after the evolution, so whatever that takes does not enter the cost
    // of the opening.
    const int money = player.One<UserDataRecord>()->virtualMoney;
    const int cores = CountItem(player, kCore);
    Open(player, 1);  // 1 + 3 of the 10 points
    EXPECT_EQ(player.One<UserDataRecord>()->virtualMoney, money - 10'000);
    EXPECT_EQ(CountItem(player, kCore), cores - 1);
    EXPECT_EQ(AbilityRecord(player, 1)->sumSpentPoint, 4);
    Open(player, 2);  // 1 + 3 more
    EXPECT_THROW(Open(player, 2), Refusal);
    EXPECT_THROW(Open(player, 3), Refusal);  // 2 + 3, with 2 left
    // A refused opening must leave no record behind.
    EXPECT_FALSE(AbilityRecord(player, 3));

    // Two copies of card 10503 are at hand, one the veteran already holds and one added here, so
    // that too many can be offered.
    const auto spare = Require(FindOwn(player, &CardDataRecord::cardMstId, 10503));
    const auto copy = AddCard(player, 10503);
    EXPECT_THROW(LevelUp(player, 2, {spare->cardDataId, copy->cardDataId}), Refusal);  // level 2 takes one
    // The card being raised cannot serve as its own material.
    EXPECT_THROW(LevelUp(player, 2, {Sage(player)->cardDataId}), Refusal);
    // The copy stays protected from here on, so the successful raise below has to use the spare.
    copy->isProtected = true;
    EXPECT_THROW(LevelUp(player, 2, {copy->cardDataId}), Refusal);
    const auto raised = LevelUp(player, 2, {spare->cardDataId});
    EXPECT_THAT(raised.materialCardDataIdList, testing::ElementsAre(spare->cardDataId));
    EXPECT_FALSE(FindOwn(player, &CardDataRecord::cardDataId, spare->cardDataId));
    EXPECT_EQ(AbilityRecord(player, 2)->specialAbilityLevel, 2);
    // The opening took 4 points and level 2 takes 2 more. With the 4 spent on ability 1 that makes
    // all 10, so the next raise finds nothing left.
    EXPECT_EQ(AbilityRecord(player, 2)->sumSpentPoint, 6);
    EXPECT_THROW(LevelUp(player, 1), Refusal);  // two points short of level 2
  });
}

TEST(SpecialAbilities, AResetCostsFiftyStonesAndGivesThePointsBackButNotTheOpening) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    Sage(player)->level = 70;
    SuperEvolve(player);
    Open(player, 1);
    Open(player, 2);
    const auto have = Stones::Balance(player).Total();
    // Leaves 49 stones, one short of the price, so that the single stone added below makes exactly
    // 50 and the reset empties the balance.
    ASSERT_TRUE(Stones::Spend(player, have - 49, "試験"));
    EXPECT_THROW(Reset(player, 2), Refusal);
    Stones::Add(player, 0, 1, "試験");
    Reset(player, 2);
    EXPECT_EQ(Stones::Balance(player).Total(), 0);
    EXPECT_FALSE(AbilityRecord(player, 2));
    const auto opened =
        Require(FindOwn(player, &CardSpecialAbilityOpenDataRecord::cardDataId, Sage(player)->cardDataId));
    // The count of openings stays at 2 although only ability 1 still has a record.
    EXPECT_EQ(opened->maxOpenCount, 2);
    // The two openings took 8 points and left 2, so a price of 5 can be met only because the reset
    // gave back the 4 of ability 2. The list then holds abilities 1 and 3.
    EXPECT_EQ(Open(player, 3).CardSpecialAbilityDataList.size(), 2u);  // 2 + 3 of the 6 points left
  });
}

}  // namespace
}  // namespace Lumo::Server
