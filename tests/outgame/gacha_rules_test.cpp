/*
 * Checks how draws are grouped into gachas, how a step-up gacha counts, which draw the info button
 * lists and how often each presentation effect comes up. AddDraw builds the server's index row by
 * row, and BuildClassifiedEntitieList turns it into entities. These own their draws, while a draw
 * does not keep its entity alive.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "base/seq.h"
#include "outgame/gacha/gacha_block_data.h"
#include "outgame/gacha/gacha_entity.h"
#include "outgame/gacha/gacha_logic.h"

namespace Lumo {
namespace {

// Returns the stored draw, so a caller can add to it, as the step-up test does. Each named call
// adds a name row, so type A has two of them and must still yield one group.
Shared<GachaData> AddDraw(GachaIndexRes& index, const std::string& type, int sortPriority, int drawNum,
                          bool isNamed = true) {
  if (isNamed) index.GachaNameMstList.push_back(MakeShared<GachaNameMstRecord>(GachaNameMstRecord{.gachaType = type}));
  return index.GachaList.emplace_back(MakeShared<GachaData>(
      MakeShared<GachaMstRecord>(GachaMstRecord{.gachaType = type, .costType = "coin", .drawNum = drawNum}),
      MakeShared<GachaDetailMstRecord>(GachaDetailMstRecord{.sortPriority = sortPriority})));
}

TEST(GachaEntity, RowsAreGroupedAndSortedAndANamelessGachaAloneIsLeftOut) {
  const auto index = MakeShared<GachaIndexRes>();
  AddDraw(*index, "B", 5, 1);
  AddDraw(*index, "A", 1, 11);
  AddDraw(*index, "nameless", 0, 1, false);
  AddDraw(*index, "A", 1, 1);

  auto entities = GachaEntity::BuildClassifiedEntitieList(index);
  // The nameless gacha has the lowest sort priority and would come first if it were kept. A has
  // priority 1 and goes before B with 5.
  ASSERT_EQ(seq::Select(entities, [](const auto& each) { return each->gachaType; }),
            (std::vector<std::string>{"A", "B"}));
  const auto first = entities[0]->gachaActionList.at(0);
  // Within A the single draw comes first, although the one of eleven was added before it.
  EXPECT_EQ(first->gachaMst->drawNum, 1);
  EXPECT_TRUE(first->Entity() == entities[0]);
  entities.clear();
  // The draw is still held here, but its entity went with the list, so the link back is empty.
  EXPECT_FALSE(first->Entity());
}

TEST(GachaEntity, AStepUpCyclesUntilItIsExhausted) {
  const auto index = MakeShared<GachaIndexRes>();
  AddDraw(*index, "A", 1, 11)->GachaStepUpMst =
      MakeShared<GachaStepUpMstRecord>(GachaStepUpMstRecord{.stepUpNum = 3, .maxStepUp = 2, .cardMstId = {0}});
  const auto gacha = GachaEntity::BuildClassifiedEntitieList(index).at(0);
  EXPECT_FALSE(gacha->IsSelectStepUpGacha());
  // Three steps in two rounds make six draws. The step is the remainder by 3 plus 1, so 5 draws
  // give 2 + 1 = 3; after the sixth the gacha is closed.
  for (const auto& [drawn, step] : {std::pair{0, 1}, {2, 3}, {3, 1}, {5, 3}, {6, 1}}) {
    gacha->stepUpCount = drawn;
    EXPECT_EQ(gacha->StepUpCount(), step);
    EXPECT_EQ(gacha->IsDesiredCardRequired(), step == 3);
    EXPECT_EQ(gacha->IsOutOfService(), drawn == 6);
  }
}

TEST(GachaBlockData, TheCardInfoButtonListsThePlainSingleDrawFirstThenTheTicketOneThenTheMultiDraws) {
  struct Case {
    int one, oneTicket, ten, tenTicket, listed;
  };
  // An id of 0 means that the draw is not offered, and the choice moves on to the next kind.
  for (const Case& draws : {Case{201, 501, 202, 502, 201}, Case{0, 501, 202, 502, 501}, Case{0, 0, 202, 502, 202},
                            Case{0, 0, 0, 502, 502}, Case{0, 0, 0, 0, 0}}) {
    const GachaBlockData block{.iGachaIdOne = draws.one,
                               .iGachaIdTen = draws.ten,
                               .iGachaIdOneTicket = draws.oneTicket,
                               .iGachaIdTenTicket = draws.tenTicket};
    EXPECT_EQ(block.CardInfoDrawId(), draws.listed) << draws.one << " " << draws.oneTicket << " " << draws.ten;
  }
}

TEST(GachaLogic, ThePresentationHintsOnlyAtWhatWasDrawn) {
  using Effect = VersatileGachaParameters::BranchEffect;
  const auto share = [](int rarity, bool isPickUp, Effect effect) {
    const SharedList<ObtainedCardParameters> cards = {
        MakeShared<ObtainedCardParameters>(ObtainedCardParameters{.Rarity = rarity, .IsPickUp = isPickUp})};
    // The fixed seed makes the shares the same on each run.
    Random random(1);
    int hits = 0;
    for (int i = 0; i < 10000; ++i) hits += GachaLogic::createVersatileGachaParameters(cards, random)->Effect == effect;
    // Ten thousand tries divided by 100 give a percentage.
    return hits / 100.0;
  };
  EXPECT_EQ(share(4, false, Effect::Normal), 100);
  EXPECT_NEAR(share(5, false, Effect::Rare), 50, 2);
  EXPECT_EQ(share(5, false, Effect::Pickup), 0);
  // The margin is about four standard deviations: at 1 percent of 10000 tries one deviation is
  // roughly 0.1.
  EXPECT_NEAR(share(3, true, Effect::PickupMovie), 1, 0.4);
}

}  // namespace
}  // namespace Lumo
