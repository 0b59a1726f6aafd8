/*
 * Checks two rules of the card screens against small tables installed in memory. The fixture sets
 * up one card together with the master rows that its details are computed from, and the first test
 * varies the card's level and experience. The second compares a card's abilities before and after
 * the popup, where the earlier ones are passed in and the present ones are read from the
 * repository.
 */
#include "data/entity/card/card_detail_logic.h"

#include "data/entity/card/card_parameter.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "outgame/card/list/card_base_list_controller.h"
#include "tests/support/player_data.h"

namespace Lumo {
namespace {

class CardDetail : public PlayerDataTest {
 protected:
  // The type and rarity are the same in the card, its level rows and the bond row, so that the
  // lookups meet. A level row's exp is what it takes to leave that level, which is why the cap has
  // 0.
  CardDetail() {
    CardMstRecord master;
    master.cardMstId = master.serial = 1;
    master.type = "gear";
    master.rarity = 3;
    InstallMaster<CardMstRecord>({master});
    std::vector<CardLevelMstRecord> levels;
    for (const auto& [level, exp] : {std::pair{1, 50}, {2, 100}, {3, 120}, {5, 0}}) {
      CardLevelMstRecord& row = levels.emplace_back();
      row.type = "gear";
      row.rarity = 3;
      row.level = level;
      row.exp = exp;
    }
    InstallMaster<CardLevelMstRecord>(levels);
    ExpertLevelMstRecord bond;
    bond.type = "gear";
    bond.rarity = 3;
    InstallMaster<ExpertLevelMstRecord>({bond});
    card->originalParameter = MakeShared<CardParameter>(MakeShared<CardMstRecord>(master));
    card->cardMstId = card->serial = 1;
    card->rarity = 3;
    card->limitBreakMaxLevel = 5;
  }

  // Initialised before the constructor's body runs, which already fills it.
  Shared<CardDetailParamEntity> card = MakeShared<CardDetailParamEntity>();
};

TEST_F(CardDetail, ShowsTheExperienceLeftToTheNextLevel) {
  // At level 2, 30 of 100 are gained, so 70 are left and the gauge stands at 0.3. A level without
  // a row and the cap both give zeros, with no division by the missing amount.
  struct Case {
    int level, exp, toGo;
    float gauge;
  };
  // Level 4 has no row; 5 is the cap.
  for (const Case& c : {Case{2, 30, 70, 0.3f}, {1, 0, 50, 0}, {4, 0, 0, 0}, {5, 0, 0, 0}}) {
    card->currentLevel = c.level;
    card->currentExp = c.exp;
    const auto data = CardDetailLogic::Instance()->GetCardDetailData(card, CardDetailRoute::RouteA);
    EXPECT_EQ(data->nextLevelExp, c.toGo) << c.level;
    EXPECT_FLOAT_EQ(data->nextLevelExpGage, c.gauge) << c.level;
  }
}

// The list is built again only when the popup opened or raised a special ability.
TEST_F(CardDetail, TheListIsRebuiltWhenASpecialAbilityOpensOrRises) {
  using Abilities = std::vector<std::pair<int, int>>;  // Ability and level.
  struct Case {
    Abilities before, now;
    bool rebuilds;
  };
  // A higher level or a larger number of abilities rebuilds the list. Swapping ability 2 for 3
  // does not, as the count stays the same, and neither does a level that fell.
  const Case cases[] = {{{}, {}, false},
                        {{{1, 1}}, {{1, 1}}, false},
                        {{{1, 1}}, {{1, 2}}, true},
                        {{{1, 1}}, {{1, 1}, {2, 1}}, true},
                        {{{1, 1}, {2, 1}}, {{3, 1}, {1, 1}}, false},
                        {{{1, 2}}, {{1, 1}}, false}};
  // Row ids run on through all cases, so that inserting one never replaces the row of an earlier
  // case.
  int64_t cardDataId = 0, rowId = 0;
  for (const Case& c : cases) {
    // The repository keeps the rows of earlier cases, so each case gets a card of its own.
    ++cardDataId;
    const auto rows = [&](const Abilities& abilities) {
      SharedList<CardSpecialAbilityDataRecord> list;
      for (const auto& [ability, level] : abilities) {
        list.push_back(MakeShared<CardSpecialAbilityDataRecord>());
        list.back()->cardSpecialAbilityDataId = ++rowId;
        list.back()->cardDataId = cardDataId;
        list.back()->specialAbilityMstId = ability;
        list.back()->specialAbilityLevel = level;
      }
      return list;
    };
    // The present abilities must be stored before the question is asked; the earlier ones are
    // handed over directly and never stored.
    for (const auto& row : rows(c.now)) CardSpecialAbilityDataModelRepository::Instance()->InsertOrReplace(row);
    EXPECT_EQ(CardBaseListController::isInitializeList(cardDataId, rows(c.before)), c.rebuilds) << cardDataId;
  }
}

}  // namespace
}  // namespace Lumo
