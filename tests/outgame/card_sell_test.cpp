/*
 * Checks what a selection of cards is worth when sold: coins, normal medals, event medals and the
 * price bonus of an owned memory. The selection lives in static members of Sell, so the fixture
 * clears them before and after each test, and the tests build it with Pick, which writes both the
 * card list and the id list. Prices come from the master rows installed in the constructor, where
 * a row keyed by card takes precedence over one keyed by type and rarity. The last test covers ids
 * that lead to no card or no row, and what ClearAllValue leaves standing.
 */
#include "outgame/card/sell/card_sell_share_variable.h"

#include "data/master/card_growth_repositories.h"
#include "data/master/item_repositories.h"
#include "data/master/music_repositories.h"
#include "data/player/item_repositories.h"
#include "tests/support/player_data.h"

namespace Lumo {
namespace {

using Sell = CardSellShareVariable;

class CardSelling : public PlayerDataTest {
 protected:
  CardSelling() {
    // Card 1 has no row of its own and falls back to type and rarity; cards 7 and 8 have their own
    // rows, and these alone carry event medals.
    InstallMaster<CardSellMstRecord>({RarityRow("gear", 3, 900, 1), RarityRow("support", 3, 105, 2),
                                      CardRow(7, 0, 0, 501, 3), CardRow(8, 600, 4, 502, 5)});
    ItemMstRecord open;
    open.itemMstId = 501;
    open.startTime = now.AddDays(-1);
    open.closeTime = now;  // the last moment still counts
    ItemMstRecord closed = open;
    closed.itemMstId = 502;
    closed.closeTime = now.AddSeconds(-1);
    InstallMaster<ItemMstRecord>({open, closed});
    Sell::ClearAllValue();
    // ClearAllValue keeps EventItemID, so a value left by an earlier test has to be reset by hand.
    Sell::EventItemID = 0;
  }
  ~CardSelling() override { Sell::ClearAllValue(); }

  static CardSellMstRecord RarityRow(const std::string& type, int rarity, int price, int medals) {
    CardSellMstRecord row;
    row.type = type;
    row.rarity = rarity;
    row.sellPrice = price;
    row.itemBonusNum = medals;
    return row;
  }

  static CardSellMstRecord CardRow(int cardMstId, int price, int medals, int eventItem, int eventMedals) {
    CardSellMstRecord row;
    row.cardMstId = cardMstId;
    row.sellPrice = price;
    row.itemBonusNum = medals;
    row.addItemMstId = eventItem;
    row.addItemNum = eventMedals;
    return row;
  }

  // Owned and picked.
  static void Pick(int64_t cardDataId, int cardMstId, CardType type = CardType::gear, int rarity = 3) {
    // The entity goes into the list and its id into the index. The totals follow the ids, so an id
    // without an entity counts as a missing card.
    const auto card = MakeShared<CardDetailParamEntity>();
    card->cardDataId = cardDataId;
    card->cardMstId = cardMstId;
    card->type = type;
    card->rarity = rarity;
    Sell::SelecteCardList.push_back(card);
    Sell::SeletedCardsIndex.push_back(cardDataId);
  }

  // A memory of the given level whose passive effect is `effect`; level N adds N + 1 percent.
  static void OwnMemory(const std::string& effect, int level) {
    // The rows are linked by id: the owned record points to music 13, skill 130 belongs to music
    // 13, and the effect belongs to skill 130. The level row must match the owned level; level 9
    // gives the value 10.
    MusicSkillMstRecord skill;
    skill.musicSkillMstId = 130;
    skill.musicMstId = 13;
    InstallMaster<MusicSkillMstRecord>({skill});
    MusicSkillEffectiveMstRecord effective;
    effective.musicSkillMstId = 130;
    effective.effect = effect;
    InstallMaster<MusicSkillEffectiveMstRecord>({effective});
    MusicLevelMstRecord row;
    row.level = level;
    row.value = level + 1;
    InstallMaster<MusicLevelMstRecord>({row});
    MusicDataRecord owned;
    owned.musicDataId = 1;
    owned.musicMstId = 13;
    owned.level = level;
    Store<MusicDataModelRepository>({owned});
  }
};

TEST_F(CardSelling, ACardsOwnRowHoldsOverItsRarityEvenWhenItPaysNothing) {
  // Card 7 is a gear of rarity 3 and would fetch 900 by rarity, but its own row says 0 and wins.
  Pick(1, 7);
  Pick(2, 1);
  Pick(3, 1);  // the same master twice pays twice
  EXPECT_EQ(Sell::SelectedCardCost(nullptr).allPrice, 0 + 900 + 900);
  EXPECT_EQ(Sell::SelectedCardNormalMedal(), 0 + 1 + 1);
}

TEST_F(CardSelling, TheMemoryBonusIsTheSinglePrecisionCeilingOfTheRateTimesThePrice) {
  struct Case {
    std::string effect;
    CardType type;
    int all, up;
  };
  // 10 percent of 900 is 90 in single precision (91 in double); 10 percent of 105 is 10.5, so 11.
  for (const Case& c : {Case{"UP_GEAR_SELL_PRICE", CardType::gear, 990, 90},
                        {"UP_SUPPORT_SELL_PRICE", CardType::support, 116, 11},
                        {"UP_GEAR_SELL_PRICE", CardType::support, 105, 0}}) {
    // Pick appends, so without this the card of the previous case would be counted again.
    Sell::ClearAllValue();
    OwnMemory(c.effect, 9);
    Pick(1, 1, c.type);
    MusicSkillEffectData bonus;
    // SetData takes no arguments and finds the memory in the stores, so OwnMemory has to run
    // before it.
    bonus.SetData();
    const auto price = Sell::SelectedCardCost(&bonus);
    EXPECT_EQ(price.allPrice, c.all) << c.effect;
    EXPECT_EQ(price.upPrice, c.up) << c.effect;
    // Without bonus data the plain price is left: 990 - 90 = 900 and 116 - 11 = 105.
    EXPECT_EQ(Sell::SelectedCardCost(nullptr).allPrice, c.all - c.up);
  }
}

TEST_F(CardSelling, EventMedalsCountOnlyInTheirWindowButAlwaysNameTheirItem) {
  // The getter also writes EventItemID; with nothing selected it leaves the 0 in place.
  EXPECT_EQ(Sell::GetSelectedCardEventMedal(), 0);
  EXPECT_EQ(Sell::EventItemID, 0);
  Pick(1, 7);
  Pick(2, 8);  // its item closed a second ago
  EXPECT_EQ(Sell::GetSelectedCardEventMedal(), 3);
  // Card 8 adds no medals, yet as the later card it replaces 501 with 502.
  EXPECT_EQ(Sell::EventItemID, 502);
  Pick(3, 1);  // a rarity row gives no event medals and names no item
  EXPECT_EQ(Sell::GetSelectedCardEventMedal(), 3);
  EXPECT_EQ(Sell::EventItemID, 502);
}

TEST_F(CardSelling, AMissingCardOrRowPaysNothingAndTheClearingKeepsWhatItShould) {
  Sell::SeletedCardsIndex = {99};
  Pick(1, 1, CardType::gear, 5);  // no row for rarity 5
  EXPECT_EQ(Sell::SelectedCardCost(nullptr).allPrice, 0);
  // One error for id 99, which has no card, and one for the card whose rarity has no row.
  EXPECT_EQ(TakeLoggedErrors().size(), 2u);

  Sell::SelectComplete = true;
  Sell::EventItemID = 501;
  Sell::MissionTitleList = {"売却"};
  Sell::SeletedGoldCardsIndex = {1};
  Sell::ClearAllValue();
  EXPECT_TRUE(Sell::SeletedCardsIndex.empty());
  EXPECT_TRUE(Sell::SeletedGoldCardsIndex.empty());
  EXPECT_TRUE(Sell::SelecteCardList.empty());
  EXPECT_TRUE(Sell::SelectComplete);
  EXPECT_EQ(Sell::EventItemID, 501);
  EXPECT_EQ(Sell::MissionTitleList.size(), 1u);
  // The fixture's clearing keeps SelectComplete, so the test puts it back itself before the next
  // one starts.
  Sell::SelectComplete = false;
  Sell::ClearMissionValue();
}

}  // namespace
}  // namespace Lumo
