/*
 * Checks how the model turns the ability masters and a card's stored records into entries with
 * levels, notes, points and prices. The fixture installs one ability group and three copies of one
 * card. Opened stores the ability record of the first copy, and OwnCard then builds that card's
 * entries from what the repositories hold at that moment, so Opened has to come first.
 */
#include "outgame/card/super_evolution/super_evolution_model.h"

#include <gmock/gmock.h>

#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/player/card_repositories.h"
#include "tests/support/player_data.h"

namespace Lumo::Card::SuperEvolution {
namespace {

constexpr int kSerial = 10503;
constexpr int64_t kCard = 7;

class SpecialAbilityRules : public PlayerDataTest {
 protected:
  SpecialAbilityRules() {
    CardSerialMstRecord serial;
    serial.cardSerialMstId = kSerial;
    serial.specialAbilityGroupId = 1;
    InstallMaster<CardSerialMstRecord>({serial});
    CardMstRecord master;
    master.cardMstId = kSerial;
    master.serial = kSerial;
    InstallMaster<CardMstRecord>({master});
    // Ability 1 with three levels, ability 2 with two, and ability 1 again after them.
    InstallMaster<SpecialAbilityMstRecord>(
        {Row(1, 1, 3), Row(1, 2, 2), Row(1, 3, 4), Row(2, 1, 5), Row(2, 2, 6), Row(1, 1, 3)});
    // Level 2 of ability 1 costs money and two of item 25. The one row of level 3 has valid 0, so
    // that level counts as having no price.
    InstallMaster<SpecialAbilityLevelPriceMstRecord>(
        {Price(1, 2, "virtualMoney", 0, 20'000), Price(1, 2, "item", 25, 2), Price(1, 3, "item", 25, 3, 0)});
    Store<CardDataModelRepository>({Card(kCard), Card(8), Card(9)});
  }

  static SpecialAbilityMstRecord Row(int id, int level, int spent) {
    SpecialAbilityMstRecord row;
    row.specialAbilityMstId = id;
    row.specialAbilityLevel = level;
    row.specialAbilityGroupId = 1;
    row.spentPoint = spent;
    row.iconName = "icon_" + std::to_string(id);
    // The note names the ability and the level, as in "1-2", so a test can tell which row an entry
    // took its text from.
    row.note = std::to_string(id) + "-" + std::to_string(level);
    row.valid = 1;
    return row;
  }

  static SpecialAbilityLevelPriceMstRecord Price(int id, int level, std::string type, int item, int num,
                                                 int valid = 1) {
    SpecialAbilityLevelPriceMstRecord row;
    // Differs for each row of this table: 120 for the money of level 2, 145 for its item and 155
    // for the item of level 3.
    row.specialAbilityLevelPriceMstId = id * 100 + level * 10 + item;
    row.specialAbilityMstId = id;
    row.specialAbilityLevel = level;
    row.costType = std::move(type);
    row.objectId = item;
    row.num = num;
    row.valid = valid;
    return row;
  }

  static CardDataRecord Card(int64_t id) {
    CardDataRecord card;
    card.cardDataId = id;
    card.cardMstId = kSerial;
    card.level = 70;
    return card;
  }

  static void Opened(int ability, int level, int spent) {
    CardSpecialAbilityDataRecord record;
    // 101 for ability 1, which cannot be mistaken for the ability's own id.
    record.cardSpecialAbilityDataId = 100 + ability;
    record.cardDataId = kCard;
    record.specialAbilityMstId = ability;
    record.specialAbilityLevel = level;
    record.sumSpentPoint = spent;
    Store<CardSpecialAbilityDataModelRepository>({record});
  }

  static SuperEvolutionCardData OwnCard() {
    const auto detail = MakeShared<CardDetailData>();
    detail->selectedCardEntity = MakeShared<CardDetailParamEntity>();
    detail->selectedCardEntity->cardDataId = kCard;
    detail->selectedCardEntity->serial = kSerial;
    return {2, detail, *SuperEvolutionModel().GetSpecialAbilityGroupMasterData(kSerial)};
  }

  SuperEvolutionModel model;
};

TEST_F(SpecialAbilityRules, TheSurchargeOfAnOpeningFollowsHowManyTheCardHasEverOpened) {
  EXPECT_EQ(model.GetNeedOpenSpecialAbilityPoint(kCard), 1);  // no record yet
  const struct {
    int maxOpenCount, surcharge;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 4}, {5, 6}, {9, 10}, {12, 10}, {-1, 10}};
  for (const auto& c : cases) {
    CardSpecialAbilityOpenDataRecord opened;
    opened.cardSpecialAbilityOpenDataId = 1;
    opened.cardDataId = kCard;
    opened.maxOpenCount = c.maxOpenCount;
    Store<CardSpecialAbilityOpenDataModelRepository>({opened});
    EXPECT_EQ(model.GetNeedOpenSpecialAbilityPoint(kCard), c.surcharge) << c.maxOpenCount;
  }
  // Pairs of the level aimed at and the copies it needs; targets outside 2 to 4 need none.
  const std::pair<int, int> cards[] = {{2, 1}, {3, 2}, {4, 2}, {5, 0}, {1, 0}};
  for (const auto& [target, needed] : cards) EXPECT_EQ(model.GetNeedLevelUpCardCount(target), needed) << target;
}

TEST_F(SpecialAbilityRules, EachRunOfAnAbilityGivesOneEntryPricedAtItsNextLevel) {
  Opened(1, 1, 4);
  const SuperEvolutionCardData card = OwnCard();
  // Entries follow runs of neighbouring rows, not distinct abilities: the rows 1, 1, 1, 2, 2, 1
  // make three.
  ASSERT_EQ(card.specialiAbilityList.size(), 3u);  // 1, 2 and 1 again
  const SpecialAbilityEntity& open = *card.specialiAbilityList[0];
  EXPECT_EQ(open.specialAbilityLevel, 1);
  EXPECT_EQ(open.cardSpecialAbilityDataId, 101);
  // Taken from the master row of level 2, not from the 4 points that the record holds as already
  // spent.
  EXPECT_EQ(open.spentPoint, 2);  // what level 2 costs
  EXPECT_EQ(open.note, "1-1");
  EXPECT_EQ(open.newNote, "1-2");
  ASSERT_EQ(open.priceDataList.size(), 2u);
  EXPECT_EQ(open.priceDataList[0].costType, "virtualMoney");
  EXPECT_EQ(open.priceDataList[1].num, 2);
  EXPECT_EQ(open.sameSirialCardDataList.size(), 2u);  // the other two copies

  const SpecialAbilityEntity& closed = *card.specialiAbilityList[1];
  EXPECT_EQ(closed.specialAbilityLevel, 0);
  // An ability without a record is at level 0, so its next level is 1: the 5 points and the note
  // are those of level 1, and there is no second note to show.
  EXPECT_EQ(closed.spentPoint, 5);
  EXPECT_EQ(closed.note, "2-1");
  EXPECT_EQ(closed.newNote, "");
  // 10 less 4 for the first run, 0 for ability 2 and 4 for the last run, which finds the same
  // record as the first.
  EXPECT_EQ(model.GetRemaininsSpecialAbilityPoint(card, 10), 2);  // the second run of ability 1 counts it again
}

TEST_F(SpecialAbilityRules, AnAbilityAtItsTopHasNoPriceAndAResetShowsItsFirstLevel) {
  // Level 3 is the last row of the run, so there is no next level to price and newNote repeats the
  // note of the level held.
  Opened(1, 3, 9);
  const SuperEvolutionCardData card = OwnCard();
  const SpecialAbilityEntity& top = *card.specialiAbilityList[0];
  EXPECT_TRUE(top.priceDataList.empty());
  EXPECT_EQ(top.note, "1-3");
  EXPECT_EQ(top.newNote, "1-3");
  // The level passed is the one held, so 2 asks for the price of level 3.
  EXPECT_TRUE(model.getSpecialAbilityPriceData(kSerial, 1, 2).empty());  // level 3's row is not valid

  // The response carries no record, and with the repository emptied too nothing is left of level
  // 3, so the entity is built from the masters alone.
  CardSpecialAbilityDataModelRepository::Instance()->DeleteAll();
  const SuperEvolutionResponseData reset(kCard, std::nullopt);
  const auto rebuilt = model.getSpecialAbilityEntity(reset, kSerial, 1, 1);
  EXPECT_EQ(rebuilt->specialAbilityLevel, 0);
  EXPECT_EQ(rebuilt->cardSpecialAbilityDataId, 0);
  EXPECT_EQ(rebuilt->sumSpentPoint, 0);
  EXPECT_EQ(rebuilt->iconName, "icon_1");
  EXPECT_EQ(rebuilt->note, "1-1");
  EXPECT_EQ(rebuilt->spentPoint, 3);  // level 1's
}

}  // namespace
}  // namespace Lumo::Card::SuperEvolution
