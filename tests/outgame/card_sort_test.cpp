/*
 * Checks which cards SortAndMultiFilter lets through and in what order it returns them. The
 * fixture holds the cards and one option object; a test adds cards, sets the option and compares
 * the ids that Shown returns. The first test varies the filter kinds, the second the sort
 * direction and an extra column.
 */
#include "outgame/card/list/card_sort_utility.h"

#include "base/seq.h"
#include "data/master/card_repositories.h"
#include "data/save/sort_options.h"
#include "tests/support/player_data.h"

namespace Lumo {
namespace {

using Card = CardDetailParamEntity;
using Kind = CardSortOption::Kind;

class CardSort : public PlayerDataTest {
 protected:
  Card& Add(int id, CardType type = CardType::gear) {
    // The reference is to the shared entity, not to the vector's slot, so it stays good when later
    // cards make the vector grow.
    Card& card = *cards.emplace_back(MakeShared<Card>());
    card.cardDataId = card.cardMstId = id;
    card.type = type;
    return card;
  }

  std::vector<int64_t> Shown(const CardSortUtility::Columns& extra = {}) const {
    return seq::Select(CardSortUtility::SortAndMultiFilter(cards, option, extra),
                       [](const auto& card) { return card->cardDataId; });
  }

  CardSortUtility::Cards cards;
  CardSortOption option;
};

TEST_F(CardSort, KindsSelectAsTheirCombinationSays) {
  // A row in this table sets cards 6 and 7 apart from the others: gear 6 is missing under Gear.
  CardAttributeMstRecord characterMaterial, itemMaterial;
  characterMaterial.cardMstId = 6;
  itemMaterial.cardMstId = 7;
  InstallMaster<CardAttributeMstRecord>({characterMaterial, itemMaterial});
  Add(1);
  Add(2).eventEffectFlg = true;
  Add(3).eventRuleList = {MakeShared<Card::EventRule>()};
  Add(4, CardType::support);
  Add(5, CardType::support).eventEffectFlg = true;
  Add(6);
  Add(7, CardType::support);
  option.sortType = 14;

  // Kinds are not simply added up. Bonus alone gives 2 and 5, yet Gear with Bonus also lets in 3,
  // which has just an event rule, and Material adds nothing beside Bonus.
  const std::pair<std::vector<Kind>, std::vector<int64_t>> cases[] = {{{}, {1, 2, 3, 4, 5, 6, 7}},
                                                                      {{Kind::Gear}, {1, 2, 3}},
                                                                      {{Kind::Bonus}, {2, 5}},
                                                                      {{Kind::Gear, Kind::Bonus}, {2, 3}},
                                                                      {{Kind::Rule}, {3}},
                                                                      {{Kind::Bonus, Kind::Material}, {2, 5}},
                                                                      {{Kind::Zederir, Kind::Material}, {4, 5, 7}}};
  for (const auto& [kinds, expected] : cases) {
    // The option outlives the pass, so the kinds of the previous case must go first.
    option.filterTypeList.clear();
    for (const Kind kind : kinds) option.SetKindIsOn(kind, true);
    EXPECT_EQ(Shown(), expected);
  }
}

TEST_F(CardSort, OrdersByTheTotalThenByTheTieBreakers) {
  Add(1).hp = 100;
  Add(2).hpBonus = 150;
  Add(3).evoHp = 100;
  cards.back()->rarity = 4;
  Add(4).IsInOriginalDeck = true;
  option.sortType = 8;
  // The totals are 100, 150, 100 and 0; cards 1 and 3 tie, and the rarity of 3 puts it ahead.
  EXPECT_THAT(Shown(), testing::ElementsAre(2, 3, 1, 4));
  // The extra column is compared before the total, so card 4 leads in spite of its 0.
  EXPECT_THAT(Shown({{CardSortUtility::OrderType::DESC, "IsInOriginalDeck"}}), testing::ElementsAre(4, 2, 3, 1));
  option.orderType = 1;
  // Only the total is reversed: 3 still comes before 1.
  EXPECT_THAT(Shown(), testing::ElementsAre(4, 3, 1, 2));
}

}  // namespace
}  // namespace Lumo
