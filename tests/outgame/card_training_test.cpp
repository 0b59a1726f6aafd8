/*
 * Checks the arithmetic and rules of training a card with material cards. The base card, the cache
 * of cards and the selection are static members of Share, cleared before and after each test. Add
 * puts a material in the cache and returns its id, and GetEnhanceParam, EnhancePrice and
 * WhyNothingGrows take such ids, so a card has to be added before it is asked about. The bulk
 * choice differs in that it is handed its candidates directly.
 */
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/enhance/after_card_parameter.h"
#include "outgame/card/enhance/card_enhance_list_screen.h"
#include "tests/support/player_data.h"

namespace Lumo {
namespace {

using Share = CardEnhanceShareVariable;
using Card = Shared<CardDetailParamEntity>;

class Training : public PlayerDataTest {
 protected:
  Training() {
    std::vector<CardMergeExpMstRecord> exps;
    for (const auto& [kind, exp] :
         {std::pair{"normal", 200}, {"attribute", 100}, {"all-rounder", 150}, {"parameter", 10}}) {
      // The reference holds only until the next emplace_back may move the rows, so the row is
      // filled within the same pass.
      CardMergeExpMstRecord& row = exps.emplace_back();
      row.type = "gear";
      row.rarity = 2;
      row.materialType = kind;
      row.exp = exp;
    }
    InstallMaster<CardMergeExpMstRecord>(exps);
    CardMergePriceMstRecord price;
    price.type = "gear";
    // Rarity 3 is that of the base card; the materials default to rarity 2, which has experience
    // rows but no price row.
    price.rarity = 3;
    price.mergePrice = 300;
    InstallMaster<CardMergePriceMstRecord>({price});
    // The two flags decide the kind: 30001 and 30007 are merge materials, 30009 is a parameter
    // material and 30008 is neither. A card without a row, such as 20001, counts as a plain card.
    InstallMaster<CardAttributeMstRecord>(
        {Attribute(30001, 1, 0), Attribute(30007, 1, 0), Attribute(30009, 0, 1), Attribute(30008, 0, 0)});
    Share::ClearAllValue();
    Share::BaseCardInfo = MakeCard(1, 10101, 1);
    Share::BaseCardInfo->characterMstId = static_cast<CharcterType>(1);
    Share::BaseCardInfo->rarity = 3;
  }

  ~Training() override { Share::ClearAllValue(); }

  static CardAttributeMstRecord Attribute(int cardMstId, int merge, int parameter) {
    CardAttributeMstRecord row;
    row.cardMstId = cardMstId;
    row.isMergeMaterial = merge;
    row.isParameterMaterial = parameter;
    return row;
  }

  static Card MakeCard(int64_t id, int cardMstId, int attribute, int rarity = 2) {
    const Card card = MakeShared<CardDetailParamEntity>();
    card->cardDataId = id;
    card->cardMstId = cardMstId;
    card->type = CardType::gear;
    // Inside the fixture the plain name Attribute means the static method above, so the enum needs
    // its namespace.
    card->attribute = static_cast<Lumo::Attribute>(attribute);
    card->rarity = rarity;
    return card;
  }

  // Puts the card in the training cache and answers its id.
  static int64_t Add(const Card& card) {
    Share::SelecteCardList.push_back(card);
    return card->cardDataId;
  }
};

TEST_F(Training, MaterialExperienceIsRoundedUpInSinglePrecision) {
  struct Case {
    const char* what;
    Card material;
    int exp;
  };
  const Card sameCharacter = MakeCard(2, 20000, 3);  // a plain card of the base's character, another attribute
  sameCharacter->characterMstId = static_cast<CharcterType>(1);
  // The attribute row gives 100, and sharing the base's attribute raises it to 150. The
  // all-rounder row gives 150 and stays there, and a plain card with nothing in common keeps its
  // 200.
  const Case cases[] = {
      // 1.2f × 200 lies just above 240 in single precision.
      {"same character", sameCharacter, 241},
      {"attribute material of the base's attribute", MakeCard(3, 30001, 1), 150},
      {"all-rounder, no bonus", MakeCard(4, 30007, 99), 150},
      {"plain card, nothing in common", MakeCard(5, 20001, 2), 200},
  };
  for (const Case& c : cases) {
    Share::SelecteCardList.clear();
    // The default effect data stands for no memory bonus, which is why upExp stays 0.
    const auto sums = Share::GetEnhanceParam({Add(c.material)}, MusicSkillEffectData());
    EXPECT_EQ(sums.at("exp"), c.exp) << c.what;
    EXPECT_EQ(sums.at("upExp"), 0) << c.what;
  }
}

TEST_F(Training, AParameterMaterialAddsOnlyItsFirstStatToTheSums) {
  const Card fruit = MakeCard(6, 30009, 99);
  fruit->baseHp = 30;
  fruit->baseAttack = 5;
  const auto sums = Share::GetEnhanceParam({Add(fruit)}, MusicSkillEffectData());
  // HP comes first and is 30, so the attack of 5 is dropped. The experience of 10 is that of the
  // "parameter" row.
  EXPECT_EQ(sums.at("bonusHp"), 30);
  EXPECT_EQ(sums.at("bonusAtk"), 0);
  EXPECT_EQ(sums.at("exp"), 10);
  EXPECT_TRUE(Share::IsPlusDataInSelectedCard({fruit->cardDataId}));
  // An empty selection holds no other card, so the "only" question is answered with true.
  EXPECT_TRUE(Share::IsPlusDataOnlyInSelectedCard({}));
}

TEST_F(Training, ThePriceDependsOnTheBaseCardAndTheCountOnly) {
  // The two materials differ in master id and attribute, yet each costs the 300 of the base's row.
  const int64_t a = Add(MakeCard(7, 30001, 1));
  const int64_t b = Add(MakeCard(8, 30007, 99));
  EXPECT_EQ(Share::EnhancePrice({}), 0);
  EXPECT_EQ(Share::EnhancePrice({a}), 300);
  EXPECT_EQ(Share::EnhancePrice({a, b}), 600);
}

TEST_F(Training, BulkCandidatesPreferTheBaseAttributeThenAllRoundersThenLowerRarityAndOlderCards) {
  const auto made = [](int64_t id, int cardMstId, int attribute, int rarity, int secondsAgo) {
    const Card card = MakeCard(id, cardMstId, attribute, rarity);
    // A larger secondsAgo means an earlier creation, so card 4 is ten seconds older than card 5.
    card->createdTime = DateTime::FromUnixSeconds(1'700'000'000 - secondsAgo);
    return card;
  };
  const SharedList<CardDetailParamEntity> cards = {
      made(1, 30001, 2, 2, 0),    // another attribute
      made(2, 30007, 99, 4, 0),   // all-rounder
      made(3, 30001, 1, 3, 0),    // the base's attribute, rarer
      made(4, 30001, 1, 2, 10),   // the base's attribute, older
      made(5, 30001, 1, 2, 0),    // the base's attribute
      made(6, 30009, 99, 3, 50),  // a parameter material: never chosen
      made(7, 30008, 0, 2, 50),   // neither merge nor parameter: still a material
  };
  const auto chosen = CardMaterialBulkLogic().GetCardDataList(Share::BaseCardInfo, cards);
  std::vector<int64_t> ids;
  for (const Card& card : chosen) ids.push_back(card->cardDataId);
  // The attribute group decides before rarity: 3 precedes 2, and all-rounder 2 with rarity 4 still
  // precedes 7 with rarity 2. Within the base's attribute, 4 and 5 go before the rarer 3, and 4
  // leads by age. Cards 7 and 1 tie on group and rarity, so the older 7 goes first.
  EXPECT_THAT(ids, testing::ElementsAre(4, 5, 3, 2, 7, 1));
}

TEST_F(Training, ATrainingThatWouldLeaveTheCardAsItIsIsRefusedWithItsReason) {
  // The reference is const but the entity behind it is not, so the changes below reach the shared
  // base card that WhyNothingGrows reads.
  const Card& base = Share::BaseCardInfo;
  base->limitBreakMaxLevel = 30;
  const int64_t stardust = Add(MakeCard(10, 30001, 1));
  const Card fruit = MakeCard(11, 30009, 99);
  fruit->baseHp = 30;
  const int64_t fruitId = Add(fruit);
  struct Case {
    const char* what;
    int level, hpBonus;
    std::vector<int64_t> selection;
    std::string reason;
  };
  // The cap is 30, so experience still counts at level 25 and no longer at 30. A fruit is judged
  // by the bonus instead: with hpBonus 0 its 30 HP still fit, with 500 they do not.
  const Case cases[] = {
      {"nothing chosen", 30, 0, {}, ""},
      {"experience below the cap", 25, 0, {stardust}, ""},
      {"experience at the cap", 30, 0, {stardust}, "Lv.はこれ以上あがりません。"},
      {"a fruit at the cap", 30, 0, {fruitId}, ""},
      {"a fruit at the cap with its bonus full", 30, 500, {fruitId}, "Lv.はこれ以上あがりません。"},
  };
  for (const Case& c : cases) {
    base->currentLevel = c.level;
    base->hpBonus = c.hpBonus;
    EXPECT_EQ(AfterCardParameter::WhyNothingGrows(c.selection, MusicSkillEffectData()), c.reason) << c.what;
  }
  // The base still has level 30 and an hpBonus of 500 from the last case. Raising the other two
  // bonuses as well changes the message, so this check depends on the order of the cases.
  base->attackBonus = base->defenceBonus = 99;
  EXPECT_EQ(AfterCardParameter::WhyNothingGrows({stardust, fruitId}, MusicSkillEffectData()),
            "これ以上強化できません。");
}

TEST_F(Training, ClearValueKeepsTheCacheAndTheTabWhileClearAllValueDropsThem) {
  // Add fills the cache while its id fills the selection, which lets the two clearings be told
  // apart.
  Share::SelectedCardsIndex = {Add(MakeCard(9, 30001, 1))};
  Share::LastActivedEnhanceCategory = EnhanceCategory::LimitBreak;
  Share::ClearValue();
  EXPECT_TRUE(Share::SelectedCardsIndex.empty());
  EXPECT_EQ(Share::SelecteCardList.size(), 1U);
  EXPECT_EQ(Share::LastActivedEnhanceCategory, EnhanceCategory::LimitBreak);
  // The base card goes with the selection, even though the cache stays.
  EXPECT_FALSE(Share::IsBaseCard());
  Share::ClearAllValue();
  EXPECT_TRUE(Share::SelecteCardList.empty());
  EXPECT_EQ(Share::LastActivedEnhanceCategory, EnhanceCategory::Training);
}

}  // namespace
}  // namespace Lumo
